#include "platform/storage/SaveFile.h"

#include <cerrno>
#include <cstring>
#include <fstream>

#include <unistd.h>

#include "platform/core/Error.h"
#include "platform/storage/Database.h"

namespace coil {
namespace {

namespace fs = std::filesystem;

constexpr std::uintmax_t kPageBytes = 4096;
constexpr int kLogHeaderBytes = 32;
constexpr int kLogPageHeaderBytes = 24;

fs::path Beside(fs::path file, std::string_view ending) {
    return file += ending;
}

// After its header, the log is a row of pages. Each has a header that starts with its number, big-endian.
bool LogHolds(const fs::path& log, std::uintmax_t page) {
    std::ifstream in(log, std::ios::binary);
    in.ignore(kLogHeaderBytes);
    for (char header[kLogPageHeaderBytes]; in.read(header, sizeof header); in.ignore(kPageBytes)) {
        std::uintmax_t number = 0;
        for (const unsigned char byte : std::span(header, 4)) number = number << 8 | byte;
        if (number == page) return true;
    }
    return false;
}

// The end of a page that is cut short reads as zeros, which no check inside the file notices. But the log
// may hold that page, which was then still being copied over.
bool HasLostPartOfAPage(const fs::path& file) {
    const std::uintmax_t size = exists(file) ? fs::file_size(file) : 0;
    return size % kPageBytes != 0 && !LogHolds(Beside(file, "-wal"), size / kPageBytes + 1);
}

}  // namespace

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
    if (HasLostPartOfAPage(file)) return false;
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
        Database::Statement copy = database->Prepare("VACUUM INTO ?");
        copy.Bind(1, fresh);
        copy.Step();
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
    Database::Statement rows = database->Prepare("SELECT key, value FROM prefs");
    while (rows.Step()) table[rows.TextAt(0)] = rows.ValueAt(1);
    return table;
}

void SaveFile::Commit(bool wipeFirst, Changes changes) {
    MakeWritable();
    try {
        database->Run("BEGIN");
        if (wipeFirst) database->Run("DELETE FROM prefs");
        Database::Statement write =
            database->Prepare("INSERT OR REPLACE INTO prefs(key, value) VALUES(?, ?)");
        for (const auto* change : changes) {
            write.Bind(1, change->first);
            std::visit([&](const auto& value) { write.Bind(2, value); }, change->second);
            write.Step();
            write.Reset();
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
