// How a start finds the data folder, and what it does with it. The first three rows are `Settle`, which
// works by renames and removes alone: it needs no room on the disk, and a kill or a failure anywhere in it
// leaves a row of the same table, so that settling again, at a start or at the next try in play, carries on.
//
//   Found                                          Done
//   save.db.new, save.backup.db.new, their logs    half a new save or copy, which holds nothing that its
//                                                  source lacks: removed
//   a folder, a pipe or a link at a log or copy    set aside alone; the save is then checked without it
//   save.restoring.db                              whole: what stands at save.db is set aside, and it
//                                                  takes its place
//   no save.db, save.backup.db                     the copy goes to save.restoring.db, and on from there
//   no save.db, no copy                            a new game
//   save.db, sound                                 opened, and copied to save.backup.db
//   save.db, damaged (a row cannot be read, or     set aside; then as a missing save
//   it is not a file)
//   save.db, foreign (its rows read, but its       its rows go to a new save, by `Replace`
//   table is not the game's)
//   save.db, on a disk with no room for its log,   read as it stands; opened again, and written, once
//   or that opens it only for reading              the disk lets it be
//
// In play, a file that is no longer the one opened (deleted, renamed over or cut down by another program)
// or that refuses a write goes to a new save made from what the game holds, by `Replace`. A write that
// the disk refuses is tried again later, and the try settles the folder first. A save that `Replace` made
// holds nothing that the game lacks: when it fails in turn, it is removed rather than set aside.
//
// Something set aside takes the first name save.damaged-N.db that is free with every ending of a save.
// The folder is synced after its entries have moved, so that a power cut cannot undo a move that the
// next step counts on.

#include "platform/storage/SaveFile.h"

#include <array>
#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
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
// A write that waits for a checkpoint to let go of the log waits no longer than this.
constexpr int kBusyMilliseconds = 1000;

constexpr std::string_view kFromPlay = "a new one is made from the game in play";

fs::path Beside(fs::path file, std::string_view ending) {
    return file += ending;
}

// What goes with a save, and must move with it. The index of the log holds nothing of its own.
constexpr std::array kFileAndLogs{"", "-wal", "-journal"};
constexpr std::array kLogs{"-wal", "-journal", "-shm"};
// A file is removed last, so that a kill halfway leaves no file with a part of its log.
constexpr std::array kLogsThenFile{"-wal", "-journal", "-shm", ""};
// The longest name that SQLite opens for the save.
constexpr std::string_view kLongestName = "save.backup.db.new-journal";

constexpr auto Present = &DataFolder::Present;
constexpr auto IsStray = &DataFolder::IsStray;

void Rename(const fs::path& from, const fs::path& to) {
    std::error_code failure;
    fs::rename(from, to, failure);
    if (failure) throw Error("{} cannot be renamed: {}", from.string(), failure.message());
}

void Remove(const fs::path& entry) {
    std::error_code failure;
    fs::remove(entry, failure);
    if (failure) throw Error("{} cannot be removed: {}", entry.string(), failure.message());
}

// A rename is durable once the folder that holds it is.
void SyncFolder(const fs::path& folder) {
    const int handle = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (handle < 0) return;
    fsync(handle);
    close(handle);
}

}  // namespace

// Folds the log into the save on a thread and a connection of its own, so that no frame waits for the disk
// to sync, and makes the copy there if the start could not. What fails is tried at the next request; a
// write that then finds the disk full makes its own checkpoint.
class SaveFile::Checkpoints {
public:
    explicit Checkpoints(const SaveFile& save) : worker([this, &save] { Run(save); }) {}
    ~Checkpoints() {
        {
            const std::scoped_lock hold(mutex);
            stopping = true;
        }
        wake.notify_one();
        worker.join();
    }

    void Request() {
        {
            const std::scoped_lock hold(mutex);
            due = true;
        }
        wake.notify_one();
    }

private:
    void Run(const SaveFile& save) {
        std::unique_ptr<Database> database;
        std::unique_lock hold(mutex);
        while (true) {
            wake.wait(hold, [this] { return due || stopping; });
            if (stopping) break;
            due = false;
            hold.unlock();
            try {
                if (!database) {
                    database = std::make_unique<Database>(save.file);
                    // The game's connection has the last word on the log: this one never folds it away.
                    database->KeepLogOnClose(true);
                }
                // Passive: a write in the frame never waits for it.
                database->Run("PRAGMA wal_checkpoint(PASSIVE)");
                if (!save.hasSpareCopy) save.CopyFrom(*database);
            } catch (const Error&) {
                database.reset();
            }
            hold.lock();
        }
    }

    std::mutex mutex;
    std::condition_variable wake;
    bool due = false;
    bool stopping = false;
    std::thread worker;
};

SaveFile::SaveFile(const fs::path& folder)
    : file(folder / "save.db"),
      backup(folder / "save.backup.db"),
      restoring(folder / "save.restoring.db"),
      fresh(folder / "save.db.new"),
      freshCopy(folder / "save.backup.db.new") {
    const std::size_t longest = fs::absolute(folder / kLongestName).string().size();
    const auto most = static_cast<std::size_t>(sqlite3_vfs_find(nullptr)->mxPathname);
    if (longest >= most) {
        throw Error("The data folder {} has too long a path for the save: it can be {} bytes at most",
                    fs::absolute(folder).string(),
                    most - 1 - (longest - fs::absolute(folder).string().size()));
    }
    Settle();
    if (!Present(file) && Present(backup)) {
        Log::Warning("The save is missing, and the game goes on from its last good copy");
        Recover();
    }
    // The save, then its copy, then a new file.
    for (int tries = 3;;) {
        // SQLite would call this a fault of the disk. A stray entry, even a link that leads nowhere, is
        // set aside instead.
        if (Present(file) && !IsStray(file) && access(file.c_str(), R_OK | W_OK) != 0) {
            throw Error("The save {} cannot be written: {}", file.string(), std::strerror(errno));
        }
        Verdict verdict = Verdict::kSound;
        try {
            verdict = Open(loaded);
            if (verdict == Verdict::kForeign)
                Replace(loaded, "The save's table is not the game's", "its rows go to a new save");
        } catch (const Error& failure) {
            // A disk without room for the index of the log, or without a free file, can still be read. The
            // first commit tries to open it again, or to make it anew.
            if (verdict == Verdict::kSound && !ReadAsItStands(loaded)) throw;
            Log::Warning("The save cannot be written for now: {}", failure.what());
            return;
        }
        if (verdict != Verdict::kDamaged) break;
        loaded.clear();
        if (--tries == 0) throw Error("{}: no sound save can be made", file.string());
        const bool hasCopy = Present(backup);
        SetAsideTheSave("The save was damaged", hasCopy ? "the game goes on from its last good copy"
                                                        : "there is no good copy to go on from");
        if (hasCopy) Recover();
    }
    if (const std::string failure = BackUp(); !failure.empty()) {
        Log::Warning("No copy of the save could be made: {}", failure);
    }
}

// The game's last word: all of the log goes into the file, synced. The closing would fold it in too, but not
// while another program has the file open.
SaveFile::~SaveFile() {
    checkpoints.reset();
    if (!database) return;
    database->SetSyncing(true);
    try {
        // Full, not truncating: that would wait for the other program to finish reading.
        database->Run("PRAGMA wal_checkpoint(FULL)");
    } catch (const Error&) {
        // Then what the checkpoint could not fold in stays in the log.
    }
}

void SaveFile::Settle(std::string_view why, std::string_view outcome) const {
    bool moved = false;
    const auto setAside = [&](const fs::path& entry, std::span<const char* const> endings) {
        std::string kept = DataFolder::SetAside(entry, endings);
        moved = moved || !kept.empty();
        return kept;
    };
    for (const fs::path& half : {fresh, freshCopy}) {
        for (const char* ending : kLogsThenFile) {
            const fs::path part = Beside(half, ending);
            if (IsStray(part)) {
                Log::Warning("Something stood where {} is made. It is kept as {}",
                             half == fresh ? "a new save" : "the copy of the save",
                             setAside(part, std::array{""}));
            }
            Remove(part);
        }
    }
    for (const fs::path& copy : {restoring, backup}) {
        if (!IsStray(copy)) continue;
        Log::Warning("The copy of the save was damaged. It is kept as {}, and {}",
                     setAside(copy, kFileAndLogs),
                     Present(file) ? "a new one is made" : "there is no good copy to go on from");
    }
    // A log that SQLite cannot open holds nothing of the save, which is then checked as it is.
    for (const char* ending : kLogs) {
        if (!IsStray(Beside(file, ending))) continue;
        Log::Warning("The save's log was damaged. It is kept as {}, and the save is checked without it",
                     setAside(file, std::array{ending}));
    }
    if (Present(restoring)) {
        const bool leftBehind = std::ranges::any_of(
            kFileAndLogs, [&](const char* ending) { return Present(Beside(file, ending)); });
        if (leftBehind) SetAsideTheSave(why, outcome);
        Rename(restoring, file);
        moved = true;
    }
    if (moved) SyncFolder(file.parent_path());
}

// Without the save, its copy would be taken for that of a new game, and replaced. It goes by way of the name
// of a whole save on its way, so that a kill after the save's logs have been set aside loses nothing.
void SaveFile::Recover() const {
    Rename(backup, restoring);
    Settle("The save was damaged", "the game goes on from its last good copy");
}

// A save that `Replace` made holds nothing that the game lacks. It goes, rather than being set aside, so that
// a disk that spoils every new save does not fill up with them.
void SaveFile::SetAsideTheSave(std::string_view why, std::string_view outcome) const {
    const bool isOwn = IsSameFile(Identify(file), made);
    const std::string kept = isOwn ? std::string() : DataFolder::SetAside(file, kFileAndLogs);
    for (const char* ending : kLogsThenFile) Remove(Beside(file, ending));
    if (kept.empty()) return Log::Warning("{}, and {}", why, outcome);
    Log::Warning("{}. It is kept as {}, and {}", why, kept, outcome);
}

SaveFile::Verdict SaveFile::Open(Table& rows) {
    // SQLite can neither open nor replace a folder, a device or a pipe.
    if (IsStray(file)) return Verdict::kDamaged;
    const bool hadProgress = Present(file) && Present(backup);
    // Opening a file that has been cut down to nothing would discard its log.
    if (hadProgress && fs::is_empty(file)) return Verdict::kDamaged;
    if (HasLostPartOfAPage(file)) return Verdict::kDamaged;
    database = std::make_unique<Database>(file);
    database->KeepLogOnClose(true);
    database->Run(fmt::format("PRAGMA busy_timeout={}", kBusyMilliseconds).c_str());
    database->Run(fmt::format("PRAGMA journal_size_limit={}", kLogBytesKept).c_str());
    Verdict verdict = Verdict::kSound;
    try {
        // Only a first start that was cut short leaves a file without the table.
        if (!database->IsIntact() || (hadProgress && database->IsBlank())) {
            verdict = Verdict::kDamaged;
        } else {
            rows = Load(*database);
            if (!HasTheGamesTable()) verdict = Verdict::kForeign;
        }
    } catch (const Error&) {
        if (database->LastFailure() == Database::Failure::kDisk) {
            database.reset();
            throw;
        }
        verdict = rows.empty() ? Verdict::kDamaged : Verdict::kForeign;
    }
    if (verdict != Verdict::kSound) {
        database.reset();
        return verdict;
    }
    database->KeepLogOnClose(false);
    held = Identify(file);
    return verdict;
}

// The file at the save's name is the one that the game holds open, and it has not been cut down.
bool SaveFile::IsHeld() {
    if (!database) {
        // Only a new save, made in play by a `Replace` that failed halfway, can be on its way.
        Settle("The save could not be written", kFromPlay);
        if (!IsSameFile(Identify(file), held)) return false;
        Table ignored;
        return Open(ignored) == Verdict::kSound;
    }
    // The file only grows in the game's hands, so a cut shows against the largest size yet seen.
    const Identity found = Identify(file);
    if (!IsSameFile(found, held) || found.size < held.size) return false;
    held.size = found.size;
    return true;
}

// The rows are written whole under a side name, and then settled into place like a copy. A full disk or a
// kill halfway costs nothing: the file that they replace stays until they are whole.
void SaveFile::Replace(const Table& rows, std::string_view why, std::string_view outcome) {
    // The log stays with the file, which may no longer be the game's to fold it into.
    checkpoints.reset();
    if (database) database->KeepLogOnClose(true);
    database.reset();
    Settle();
    try {
        Database written(fresh);
        std::vector<const Table::value_type*> all;
        for (const auto& row : rows) all.push_back(&row);
        written.Run("BEGIN");
        written.Run(TableSql());
        WriteRows(written, all);
        written.Run("COMMIT");
    } catch (const Error& failure) {
        std::error_code ignored;
        for (const char* ending : kLogsThenFile) fs::remove(Beside(fresh, ending), ignored);
        throw Error("No new save could be made: {}", failure.what());
    }
    held = Identify(fresh);
    Rename(fresh, restoring);
    Settle(why, outcome);
    made = held;
    Table ignored;
    if (Open(ignored) != Verdict::kSound) throw Error("{}: no sound save can be made", file.string());
}

// A full disk can put this off until a later commit.
void SaveFile::MakeWritable() {
    if (checkpoints) return;
    database->Run("PRAGMA journal_mode=WAL");
    // The game's connection never waits for the disk. The header of the log, which it would sync each
    // time that the log starts again, needs no sync of its own: the checkpoints sync the log before they
    // copy a page of it, and what they have not copied a power cut may cost anyway.
    database->SetSyncing(false);
    database->Run(TableSql());
    checkpoints = std::make_unique<Checkpoints>(*this);
    database->OnLogGrowth([this](int pages) {
        if (pages >= kLogPagesBeforeCheckpoint) checkpoints->Request();
    });
}

// Only a start waits for the disk here.
std::string SaveFile::BackUp() {
    std::string failure;
    try {
        MakeWritable();
        database->SetSyncing(true);
        // A damaged log is dropped without a word, so the file itself must be as new as the copy.
        database->Run("PRAGMA wal_checkpoint(TRUNCATE)");
        CopyFrom(*database);
    } catch (const Error& error) {
        failure = error.what();
    }
    database->SetSyncing(false);
    return failure;
}

// The copy is written as the connection syncs, and whole before it takes its name.
void SaveFile::CopyFrom(Database& database) const {
    try {
        const std::string copyName = freshCopy.string();
        Database::Statement copy = database.Prepare("VACUUM INTO ?");
        copy.Bind(1, copyName);
        copy.Step();
        Rename(freshCopy, backup);
    } catch (const Error&) {
        // Half a copy would take up the last of the room.
        std::error_code ignored;
        for (const char* ending : kLogsThenFile) fs::remove(Beside(freshCopy, ending), ignored);
        throw;
    }
    SyncFolder(file.parent_path());
    hasSpareCopy = true;
}

PrefStore::Table SaveFile::Load() {
    return loaded;
}

// Only a file without a log, whose commits it would miss, or with an empty one.
bool SaveFile::ReadAsItStands(Table& rows) {
    const fs::path log = Beside(file, "-wal");
    try {
        if (Present(log) && !fs::is_empty(log)) return false;
        Database reading(file, Database::AsItStands());
        rows = Load(reading);
    } catch (const std::exception&) {
        return false;
    }
    held = Identify(file);
    return true;
}

PrefStore::Table SaveFile::Load(Database& database) {
    if (database.IsBlank()) return {};
    Table table;
    Database::Statement rows = database.Prepare("SELECT key, value FROM prefs");
    while (rows.Step()) table[rows.TextAt(0)] = rows.ValueAt(1);
    return table;
}

void SaveFile::Commit(const Table& all, bool wipeFirst, Changes changes) {
    if (!IsHeld()) return Replace(all, "The save was changed by another program", kFromPlay);
    try {
        return Write(wipeFirst, changes);
    } catch (const Error&) {
        if (database->LastFailure() != Database::Failure::kDisk) {
            return Replace(all, "The save refused a write", kFromPlay);
        }
    }
    // The log may hold the room that the commit needs, and only a checkpoint frees it. Only a write that
    // has failed waits for one.
    try {
        database->SetSyncing(true);
        database->Run("PRAGMA wal_checkpoint(TRUNCATE)");
    } catch (const Error&) {
        // Then the commit fails again, and says why.
    }
    database->SetSyncing(false);
    Write(wipeFirst, changes);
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

// Soon, on the thread of the checkpoints.
void SaveFile::Flush() {
    if (checkpoints) checkpoints->Request();
}

bool SaveFile::IsSameFile(const Identity& found, const Identity& known) {
    return known.inode != 0 && found.device == known.device && found.inode == known.inode;
}

SaveFile::Identity SaveFile::Identify(const fs::path& file) {
    struct stat found {};
    if (stat(file.c_str(), &found) != 0) return {};
    return {found.st_dev, found.st_ino, found.st_size};
}

}  // namespace coil
