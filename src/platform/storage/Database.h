#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include <sqlite3.h>

#include "platform/core/Error.h"
#include "platform/storage/PrefStore.h"

namespace coil {

// An open SQLite file. What fails throws an `Error`, and `Failure` then says why.
class Database {
public:
    class Statement {
    public:
        Statement(const Database& database, sqlite3_stmt* prepared)
            : database(database), handle(prepared, sqlite3_finalize) {}

        // Slots count from 1. A text is not copied, and must outlive the step.
        void Bind(int slot, std::monostate);
        void Bind(int slot, int value);
        void Bind(int slot, float value);
        void Bind(int slot, const std::string& value);

        // True while there are rows.
        bool Step();
        void Reset();

        // Columns count from 0.
        std::string TextAt(int column) const;
        PrefStore::Value ValueAt(int column) const;

    private:
        const Database& database;
        std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> handle;
    };

    // What went wrong: the file itself, damaged or with rules that refuse a write, or the disk.
    enum class Failure { kNone, kFile, kDisk };

    // Read only, as the file stands, without its log or a lock: for a disk that has no room to share it.
    struct AsItStands {};

    explicit Database(const std::filesystem::path& file);
    Database(const std::filesystem::path& file, AsItStands);

    Statement Prepare(const char* sql);
    // Gives the first column of the first row, if there is one.
    std::string Run(const char* sql);
    void RollBack();

    bool IsBlank();
    // Call it before anything is read.
    bool IsIntact();
    // Closing normally folds the write-ahead log into the file. A damaged one must stay as it was found.
    void KeepLogOnClose(bool keep);
    // Whether commits and checkpoints wait for the disk to sync.
    void SetSyncing(bool syncing);
    // Called after each commit with the pages in the write-ahead log, in place of SQLite's own checkpoints.
    void OnLogGrowth(std::function<void(int pages)> grown);
    // Of the last call that threw.
    Failure LastFailure() const { return failure; }

private:
    int Check(int result) const;

    std::string name;
    mutable Failure failure = Failure::kNone;
    std::function<void(int pages)> logGrown;
    std::unique_ptr<sqlite3, decltype(&sqlite3_close)> handle{nullptr, sqlite3_close};
};

}  // namespace coil
