#pragma once

#include <map>
#include <span>
#include <string>
#include <variant>

namespace coil {

// Where saved values are kept between games.
class PrefStore {
public:
    // Empty for something that the game did not write and cannot read.
    using Value = std::variant<std::monostate, int, float, std::string>;
    using Table = std::map<std::string, Value, std::less<>>;
    using Changes = std::span<const Table::value_type* const>;

    virtual ~PrefStore() = default;

    virtual Table Load() = 0;
    // Writes all of it or, throwing an `Error`, none. A `Damage` says that retrying cannot help.
    virtual void Commit(bool wipeFirst, Changes changes) = 0;
    // Makes what has been committed survive a power cut.
    virtual void Flush() = 0;
    // After a commit has found the store damaged: puts a new one that holds all of these in its place, or
    // throws an `Error`. It does so once at most.
    virtual void StartAfresh(Changes all) = 0;
};

// A store that lasts as long as the program.
class MemoryStore : public PrefStore {
public:
    Table Load() override { return table; }
    void Commit(bool wipeFirst, Changes changes) override {
        if (wipeFirst) table.clear();
        for (const auto* change : changes) table[change->first] = change->second;
    }
    void Flush() override {}
    void StartAfresh(Changes all) override {
        table.clear();
        Commit(false, all);
    }

    Table table;
};

}  // namespace coil
