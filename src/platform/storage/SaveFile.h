#pragma once

#include <atomic>
#include <filesystem>
#include <memory>
#include <string>

#include <sys/types.h>

#include "platform/storage/PrefStore.h"

namespace coil {

class Database;

// The store on disk: save.db in a folder. The table at the top of SaveFile.cpp says what a start does with
// the folder as it finds it.
class SaveFile : public PrefStore {
public:
    // Throws an `Error` when the file can be neither read nor made.
    explicit SaveFile(const std::filesystem::path& folder);
    ~SaveFile() override;

    Table Load() override;
    void Commit(const Table& all, bool wipeFirst, Changes changes) override;
    void Flush() override;
    bool HasSpareCopy() const override { return hasSpareCopy; }

private:
    // What a file is found to be. A damaged one has rows that cannot be read; a foreign one reads whole,
    // but its table or its header is not the one that the game makes.
    enum class Verdict { kSound, kDamaged, kForeign };
    // Where a file lies on the disk, to tell it from another put at its name.
    struct Identity {
        dev_t device = 0;
        ino_t inode = 0;
        off_t size = 0;
    };
    class Checkpoints;

    static const char* TableSql();
    static void WriteRows(Database& database, Changes rows);
    static Table Load(Database& database);
    static bool HasLostPartOfAPage(const std::filesystem::path& file);
    static Identity Identify(const std::filesystem::path& file);
    static bool IsSameFile(const Identity& found, const Identity& known);

    void Settle(std::string_view why = "The save was damaged",
                std::string_view outcome = "the game goes on from the copy that was taking its place") const;
    void Recover() const;
    void SetAsideTheSave(std::string_view why, std::string_view outcome) const;
    Verdict Open(Table& rows);
    bool HasTheGamesTable();
    bool KeepsWhatIsWritten();
    bool IsHeld();
    bool ReadAsItStands(Table& rows);
    void Replace(const Table& rows, std::string_view why, std::string_view outcome);
    void MakeWritable();
    void Write(bool wipeFirst, Changes changes);
    // Says why no copy could be made, if none was.
    std::string BackUp();
    void CopyFrom(Database& database) const;

    std::filesystem::path file;
    std::filesystem::path backup;
    // A whole save on its way into the place of `file`: the copy, or a new save made by `Replace`.
    std::filesystem::path restoring;
    // A new save, or a copy, while it is being written.
    std::filesystem::path fresh;
    std::filesystem::path freshCopy;
    std::unique_ptr<Database> database;
    // The file that the game holds, once it has been made writable.
    std::unique_ptr<Checkpoints> checkpoints;
    Identity held;
    // The last save that `Replace` made from what the game holds.
    Identity made;
    // What the start found.
    Table loaded;
    // Made at the start or, failing that, on the thread of the checkpoints.
    mutable std::atomic<bool> hasSpareCopy = false;
};

}  // namespace coil
