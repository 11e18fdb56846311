#include "platform/storage/SaveFile.h"

#include <array>
#include <cerrno>
#include <cstring>

#include <unistd.h>

#include "platform/core/Error.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/Database.h"

namespace coil {
namespace {

namespace fs = std::filesystem;

// On a nearly full disk, the room that the log would grow into is the room that the save needs.
constexpr int kLogPagesBeforeCheckpoint = 16;
constexpr int kLogBytesKept = 64 * 1024;

fs::path Beside(fs::path file, std::string_view ending) {
    return file += ending;
}

// What goes with a save, and must move with it.
constexpr std::array kLogEndings{"-wal", "-journal"};
constexpr std::array kFileAndLogs{"", "-wal", "-journal"};

// Something stands in a file's place, even a link that leads nowhere.
bool Present(const fs::path& entry) {
    std::error_code ignored;
    return fs::symlink_status(entry, ignored).type() != fs::file_type::not_found;
}

// A folder, a device, a pipe or a link to one of them, where a file should be. SQLite can neither open
// nor replace it.
bool IsStray(const fs::path& entry) {
    std::error_code ignored;
    return Present(entry) && !fs::is_regular_file(fs::status(entry, ignored));
}

}  // namespace

SaveFile::SaveFile(const fs::path& folder)
    : file(folder / "save.db"), backup(folder / "save.backup.db"), restoring(folder / "save.restoring.db") {
    for (const fs::path& copy : {restoring, backup}) {
        if (!IsStray(copy)) continue;
        const std::string_view outcome =
            Present(file) ? "a new one is made" : "there is no good copy to go on from";
        Log::Warning("The copy of the save was damaged. It is kept as {}, and {}",
                     SetAside(copy, kFileAndLogs), outcome);
    }
    if (Present(restoring)) FinishRestoring("the game goes on from the copy that was taking its place");
    try {
        RemoveHalfAFreshSave();
    } catch (const fs::filesystem_error& failure) {
        // No new save is made beside it, which is all that it could spoil.
        Log::Warning("What was left of a new save could not be removed: {}", failure.what());
    }
    // A log that SQLite cannot open holds nothing of the save, which is then checked as it is.
    for (const char* ending : kLogEndings) {
        if (!IsStray(Beside(file, ending))) continue;
        Log::Warning("The save's log was damaged. It is kept as {}, and the save is checked without it",
                     SetAside(file, std::array{ending}));
    }
    if (IsStray(file)) {
        Recover();
    } else if (!Present(file) && Present(backup)) {
        // Without the save, its copy would be taken for that of a new game, and replaced.
        Log::Warning("The save is missing, and the game goes on from its last good copy");
        Recover();
    }
    // SQLite would call this a fault of the disk.
    if (exists(file) && access(file.c_str(), R_OK | W_OK) != 0) {
        throw Error("The save {} cannot be written: {}", file.string(), std::strerror(errno));
    }
    // The save, then its copy, then a new file.
    try {
        for (int tries = 3; !OpenIfSound(); Recover()) {
            if (--tries == 0) throw Error("{}: no sound save can be made", file.string());
        }
    } catch (const Busy&) {
        // Only another game holds the save, even where the lock file beside it has been deleted.
        throw DataFolder::InUse(folder);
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
        database->Run(fmt::format("PRAGMA wal_autocheckpoint={}", kLogPagesBeforeCheckpoint).c_str());
        database->Run(fmt::format("PRAGMA journal_size_limit={}", kLogBytesKept).c_str());
        database->Verify();
        // Only a first start that was cut short leaves a file without the table.
        if (hadProgress && database->IsBlank()) throw Damage("The table is gone");
        if (!HasTheGamesTable()) throw Damage("The table is not the game's");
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
    if (!Present(backup)) return SetAsideTheSave("there is no good copy to go on from");
    rename(backup, restoring);
    FinishRestoring();
}

void SaveFile::FinishRestoring(std::string_view outcome) const {
    const bool leftBehind = Present(file) || std::ranges::any_of(kLogEndings, [&](const char* ending) {
                                return Present(Beside(file, ending));
                            });
    if (leftBehind) SetAsideTheSave(outcome);
    rename(restoring, file);
}

void SaveFile::SetAsideTheSave(std::string_view outcome) const {
    const std::string kept = SetAside(file, kFileAndLogs);
    if (kept.empty()) return Log::Warning("The save was damaged, and {}", outcome);
    Log::Warning("The save was damaged. It is kept as {}, and {}", kept, outcome);
}

std::string SaveFile::SetAside(const fs::path& entry, std::span<const char* const> endings) const {
    // A log kept from an earlier damage must not be overwritten, nor block the move.
    const auto isTaken = [](const fs::path& aside) {
        return std::ranges::any_of(kFileAndLogs,
                                   [&](const char* ending) { return Present(Beside(aside, ending)); });
    };
    fs::path aside;
    for (int number = 1; aside.empty() || isTaken(aside); ++number) {
        aside = file.parent_path() / fmt::format("save.damaged-{}.db", number);
    }
    std::string kept;
    for (const char* ending : endings) {
        if (!Present(Beside(entry, ending))) continue;
        rename(Beside(entry, ending), Beside(aside, ending));
        kept += fmt::format("{}{}", kept.empty() ? "" : " and ", Beside(aside, ending).string());
    }
    return kept;
}

// A save that refuses what the game writes, though it looked sound at the start, is set aside. The copy
// is older than what the game holds, which goes to a new file instead. That file is whole before it takes
// the save's place as the `restoring` file does, so a full disk or a kill costs nothing that was saved.
void SaveFile::StartAfresh(Changes all) {
    // Once the damaged save has begun to go, another would be set aside after it at every failing write.
    if (hasStartedAfresh)
        throw Error("{}: a new save has been made once in this game already", file.string());
    const fs::path fresh = Beside(file, ".new");
    try {
        RemoveHalfAFreshSave();
        {
            Database made(fresh);
            made.Run("BEGIN");
            made.Run(TableSql());
            made.Run("DELETE FROM prefs");
            WriteRows(made, all);
            made.Run("COMMIT");
        }
        fs::rename(fresh, restoring);
    } catch (const std::exception& failure) {
        std::error_code ignored;
        for (const char* ending : kFileAndLogs) fs::remove(Beside(fresh, ending), ignored);
        throw Error("No new save could be made: {}", failure.what());
    }
    hasStartedAfresh = true;
    database.reset();
    writable = false;
    try {
        FinishRestoring("a new one is made from the game in play");
    } catch (const fs::filesystem_error& failure) {
        // Part of it may still stand in its place: a new file beside its log would take the log for its own.
        // The next start finishes the move.
        isHalfSetAside = true;
        throw Error("The damaged save could not be set aside: {}", failure.what());
    }
    Reopen();
}

// What a full disk or a kill left of a new save. Until that has been renamed, the damaged save is still in
// place, and holds all but the last moments of play. A part that stays would be taken into the next new
// save, so failing to remove one throws.
void SaveFile::RemoveHalfAFreshSave() const {
    for (const char* ending : kFileAndLogs) {
        const fs::path part = Beside(Beside(file, ".new"), ending);
        if (IsStray(part)) {
            Log::Warning("Something stood where a new save is made. It is kept as {}",
                         SetAside(part, std::array{""}));
        }
        fs::remove(part);
    }
}

void SaveFile::Reopen() {
    if (isHalfSetAside) throw Error("{}: the damaged save could not be set aside", file.string());
    try {
        if (!OpenIfSound()) throw Error("{}: no sound save can be made", file.string());
    } catch (const fs::filesystem_error& failure) {
        database.reset();
        throw Error("{}", failure.what());
    } catch (const Error&) {
        // Not checked to the end, it is not to be written.
        database.reset();
        throw;
    }
}

// A full disk can put this off until a later commit.
void SaveFile::MakeWritable() {
    if (!database) Reopen();
    if (writable) return;
    database->Run("PRAGMA journal_mode=WAL");
    database->Run("PRAGMA synchronous=NORMAL");
    database->Run(TableSql());
    writable = true;
}

void SaveFile::BackUp() {
    const std::string fresh = Beside(backup, ".new");
    try {
        MakeWritable();
        // A damaged log is dropped without a word, so the file itself must be as new as the copy.
        Flush();
        // A file there is half a copy of the game's own. Anything else is moved out of the way, never
        // emptied.
        if (IsStray(fresh)) {
            Log::Warning("Something stood where the copy of the save is made. It is kept as {}",
                         SetAside(fresh, std::array{""}));
        }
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
    if (!database) Reopen();
    if (database->IsBlank()) return {};
    Table table;
    Database::Statement rows = database->Prepare("SELECT key, value FROM prefs");
    while (rows.Step()) table[rows.TextAt(0)] = rows.ValueAt(1);
    return table;
}

void SaveFile::Commit(bool wipeFirst, Changes changes) {
    try {
        Write(wipeFirst, changes);
    } catch (const Damage&) {
        throw;
    } catch (const Error&) {
        // The log may hold the room that the commit needs, and only a checkpoint frees it.
        try {
            Flush();
        } catch (const Error&) {
            // Then the commit fails again, and says why.
        }
        Write(wipeFirst, changes);
    }
}

void SaveFile::Write(bool wipeFirst, Changes changes) {
    MakeWritable();
    try {
        database->Run("BEGIN");
        if (wipeFirst) database->Run("DELETE FROM prefs");
        WriteRows(*database, changes);
        database->Run("COMMIT");
    } catch (const Error&) {
        database->RollBack();
        throw;
    }
}

// The log is emptied too: a part of it, replayed over the newer file, would mix two states.
void SaveFile::Flush() {
    if (!database) Reopen();
    database->Run("PRAGMA wal_checkpoint(TRUNCATE)");
}

}  // namespace coil
