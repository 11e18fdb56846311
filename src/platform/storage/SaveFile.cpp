#include "platform/storage/SaveFile.h"

#include <cerrno>
#include <cstring>
#include <limits>

#include <sqlite3.h>
#include <unistd.h>

#include "platform/core/Error.h"
#include "platform/core/Math.h"

namespace coil {
namespace {

namespace fs = std::filesystem;

using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

constexpr std::uintmax_t kPageBytes = 4096;

// The file's contents are at fault, and not the disk or the game.
class Damage : public Error {
    using Error::Error;
};

fs::path Beside(fs::path file, std::string_view ending) {
    return file += ending;
}

// The end of a page that is cut short reads as zeros, which no check inside the file notices. But a log
// may hold that page, which was then still being copied over.
bool EndsInsideAPage(const fs::path& file) {
    const fs::path log = Beside(file, "-wal");
    return exists(file) && fs::file_size(file) % kPageBytes != 0 && (!exists(log) || fs::is_empty(log));
}

std::string TextAt(sqlite3_stmt* row, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
    return text ? std::string(text, sqlite3_column_bytes(row, column)) : std::string();
}

PrefStore::Value ValueAt(sqlite3_stmt* row, int column) {
    switch (sqlite3_column_type(row, column)) {
        case SQLITE_INTEGER: return SaturatingInt(sqlite3_column_double(row, column));
        case SQLITE_TEXT: return TextAt(row, column);
        case SQLITE_FLOAT: {
            const double number = sqlite3_column_double(row, column);
            if (std::abs(number) <= std::numeric_limits<float>::max()) return static_cast<float>(number);
        }
    }
    return {};
}

void Bind(sqlite3_stmt* statement, int slot, std::monostate) {
    sqlite3_bind_null(statement, slot);
}
void Bind(sqlite3_stmt* statement, int slot, int value) {
    sqlite3_bind_int(statement, slot, value);
}
void Bind(sqlite3_stmt* statement, int slot, float value) {
    sqlite3_bind_double(statement, slot, value);
}
void Bind(sqlite3_stmt* statement, int slot, const std::string& value) {
    sqlite3_bind_text(statement, slot, value.data(), static_cast<int>(value.size()), SQLITE_STATIC);
}

}  // namespace

class SaveFile::Database {
public:
    explicit Database(const fs::path& file) : name(file) {
        sqlite3* opened = nullptr;
        const int result = sqlite3_open(name.c_str(), &opened);
        handle.reset(opened);
        Check(result);
    }

    Statement Prepare(const char* sql) {
        sqlite3_stmt* statement = nullptr;
        Check(sqlite3_prepare_v2(handle.get(), sql, -1, &statement, nullptr));
        return {statement, sqlite3_finalize};
    }

    // True while there are rows.
    bool Step(const Statement& statement) { return Check(sqlite3_step(statement.get())) == SQLITE_ROW; }

    // Gives the first column of the first row, if there is one.
    std::string Run(const char* sql) {
        const Statement statement = Prepare(sql);
        return Step(statement) ? TextAt(statement.get(), 0) : std::string();
    }

    bool IsBlank() { return Run("SELECT name FROM sqlite_master").empty(); }

    // Call it before anything is read. A damaged header can pass the check and forbid all writing.
    void Verify() {
        const int readOnly = sqlite3_db_readonly(handle.get(), "main");
        if (Run("PRAGMA integrity_check") != "ok" || sqlite3_db_readonly(handle.get(), "main") != readOnly) {
            throw Damage("The check failed");
        }
    }

    void RollBack() { sqlite3_exec(handle.get(), "ROLLBACK", nullptr, nullptr, nullptr); }

    // Closing normally folds the write-ahead log into the file. A damaged one must stay as it was found.
    void KeepLogOnClose(bool keep) {
        sqlite3_db_config(handle.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, keep, nullptr);
    }

private:
    int Check(int result) const {
        if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE) return result;
        const bool damaged = result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR;
        if (damaged) throw Damage("{}: {}", name, sqlite3_errmsg(handle.get()));
        throw Error("{}: {}", name, sqlite3_errmsg(handle.get()));
    }

    std::string name;
    std::unique_ptr<sqlite3, decltype(&sqlite3_close)> handle{nullptr, sqlite3_close};
};

SaveFile::SaveFile(const fs::path& folder)
    : file(folder / "save.db"), backup(folder / "save.backup.db"), restoring(folder / "save.restoring.db") {
    // SQLite would call this a fault of the disk.
    if (exists(file) && access(file.c_str(), R_OK | W_OK) != 0) {
        throw Error("The save {} cannot be written: {}", file.string(), std::strerror(errno));
    }
    if (exists(restoring)) FinishRestoring();
    // The save, then its copy, then a new file.
    for (int tries = 3; !OpenIfSound(); Recover()) {
        if (--tries == 0) throw Error("{}: no sound save can be made", file.string());
    }
    BackUp();
}

SaveFile::~SaveFile() = default;

bool SaveFile::OpenIfSound() {
    const bool hadProgress = exists(file) && exists(backup);
    // Opening a file that has been cut down to nothing would discard its log.
    if (hadProgress && fs::is_empty(file)) return false;
    if (EndsInsideAPage(file)) return false;
    database = std::make_unique<Database>(file);
    try {
        database->KeepLogOnClose(true);
        database->Run("PRAGMA locking_mode=EXCLUSIVE");
        database->Verify();
        // Only a first start that was cut short leaves a file without the table.
        if (hadProgress && database->IsBlank()) throw Damage("The table is gone");
        Load();
        database->KeepLogOnClose(false);
        return true;
    } catch (const Damage&) {
        database.reset();
        return false;
    }
}

// Files are only renamed, so this needs no room on the disk, and the next start finishes what a kill
// has cut short. Without the `restoring` file, a missing save would be taken for a new game.
void SaveFile::Recover() const {
    if (!exists(backup)) return SetAside("there is no good copy to go on from");
    rename(backup, restoring);
    FinishRestoring();
}

void SaveFile::FinishRestoring() const {
    if (exists(file)) SetAside("the game goes on from its last good copy");
    rename(restoring, file);
}

void SaveFile::SetAside(std::string_view outcome) const {
    fs::path aside;
    for (int number = 1; aside.empty() || exists(aside); ++number) {
        aside = file.parent_path() / fmt::format("save.damaged-{}.db", number);
    }
    if (exists(Beside(file, "-wal"))) rename(Beside(file, "-wal"), Beside(aside, "-wal"));
    rename(file, aside);
    Log::Warning("The save was damaged. It is kept as {}, and {}", aside.string(), outcome);
}

// A full disk can put this off until a later commit.
void SaveFile::MakeWritable() {
    if (writable) return;
    database->Run("PRAGMA journal_mode=WAL");
    database->Run("PRAGMA synchronous=NORMAL");
    database->Run("CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value)");
    writable = true;
}

void SaveFile::BackUp() {
    const std::string fresh = Beside(backup, ".new");
    try {
        MakeWritable();
        // A damaged log is dropped without a word, so the file itself must be as new as the copy.
        Flush();
        fs::remove(fresh);
        const Statement copy = database->Prepare("VACUUM INTO ?");
        Bind(copy.get(), 1, fresh);
        database->Step(copy);
        fs::rename(fresh, backup);
    } catch (const std::exception& failure) {
        Log::Warning("No copy of the save could be made: {}", failure.what());
        // Half a copy would take up the last of the room.
        std::error_code ignored;
        fs::remove(fresh, ignored);
    }
}

PrefStore::Table SaveFile::Load() {
    if (database->IsBlank()) return {};
    Table table;
    const Statement rows = database->Prepare("SELECT key, value FROM prefs");
    while (database->Step(rows)) table[TextAt(rows.get(), 0)] = ValueAt(rows.get(), 1);
    return table;
}

void SaveFile::Commit(bool wipeFirst, Changes changes) {
    MakeWritable();
    try {
        database->Run("BEGIN");
        if (wipeFirst) database->Run("DELETE FROM prefs");
        const Statement write = database->Prepare("INSERT OR REPLACE INTO prefs(key, value) VALUES(?, ?)");
        for (const auto* change : changes) {
            Bind(write.get(), 1, change->first);
            std::visit([&](const auto& value) { Bind(write.get(), 2, value); }, change->second);
            database->Step(write);
            sqlite3_reset(write.get());
        }
        database->Run("COMMIT");
    } catch (const Error&) {
        database->RollBack();
        throw;
    }
}

// The log is emptied too: a part of it, replayed over the newer file, would mix two states.
void SaveFile::Flush() {
    database->Run("PRAGMA wal_checkpoint(TRUNCATE)");
}

}  // namespace coil
