#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include <sqlite3.h>

#include "platform/core/Error.h"
#include "platform/storage/PrefStore.h"

namespace coil {

// The file's contents are at fault, and not the disk or the game.
class Damage : public Error {
    using Error::Error;
};

// Another connection, such as another game's, holds the file.
class Busy : public Error {
    using Error::Error;
};

// An open SQLite file. What fails throws an `Error`, which is a `Damage` if the file is to blame.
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

    explicit Database(const std::filesystem::path& file);

    Statement Prepare(const char* sql);
    // Gives the first column of the first row, if there is one.
    std::string Run(const char* sql);
    void RollBack();

    bool IsBlank();
    // Call it before anything is read.
    void Verify();
    // Closing normally folds the write-ahead log into the file. A damaged one must stay as it was found.
    void KeepLogOnClose(bool keep);

private:
    int Check(int result) const;

    std::string name;
    std::unique_ptr<sqlite3, decltype(&sqlite3_close)> handle{nullptr, sqlite3_close};
};

}  // namespace coil
