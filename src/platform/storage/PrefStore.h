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
    // Writes all of the changes or, throwing an `Error`, none. `all` is what the game holds with them: a
    // store that can no longer take changes is made anew from it.
    virtual void Commit(const Table& all, bool wipeFirst, Changes changes) = 0;
    // Makes what has been committed survive a power cut, soon.
    virtual void Flush() = 0;
    // False while there is no spare copy to go back to, should the store be damaged.
    virtual bool HasSpareCopy() const { return true; }
};

// A store that lasts as long as the program.
class MemoryStore : public PrefStore {
public:
    Table Load() override { return table; }
    void Commit(const Table&, bool wipeFirst, Changes changes) override {
        if (wipeFirst) table.clear();
        for (const auto* change : changes) table[change->first] = change->second;
    }
    void Flush() override {}

    Table table;
};

}  // namespace coil
