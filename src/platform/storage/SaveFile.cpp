#include "platform/storage/SaveFile.h"

#include <array>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <limits>

#include <unistd.h>

#include "platform/core/Error.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/Database.h"

namespace coil {
namespace {

namespace fs = std::filesystem;

// Where the figures lie in the header of a save, and in that of its log.
constexpr int kHeaderBytes = 100;
constexpr int kPageSizeAt = 16;
constexpr int kChangeCountAt = 24;
constexpr int kPageCountAt = 28;
constexpr int kCountValidForAt = 92;
constexpr int kLogHeaderBytes = 32;
constexpr int kLogPageSizeAt = 8;
constexpr int kLogPageHeaderBytes = 24;
constexpr std::uintmax_t kSmallestPage = 512;
constexpr std::uintmax_t kLargestPage = 65536;

// On a nearly full disk, the room that the log would grow into is the room that the save needs.
constexpr int kLogPagesBeforeCheckpoint = 16;
constexpr int kLogBytesKept = 64 * 1024;

// The table as the game makes it, and as a save must hold it: a key of text, and a value of any type.
struct Column {
    const char* name;
    const char* type;
    bool isKey;
};
constexpr std::array kColumns{Column{"key", "TEXT", true}, Column{"value", "", false}};
// Long enough to meet a limit on length that the game's own keys and texts could run into.
constexpr int kProbeKeyLength = 200;
constexpr int kProbeTextLength = 10'000;

bool IsSameName(std::string_view given, std::string_view wanted) {
    return std::ranges::equal(given, wanted,
                              [](char a, char b) { return std::tolower(a) == std::tolower(b); });
}

fs::path Beside(fs::path file, std::string_view ending) {
    return file += ending;
}

const char* TableSql() {
    static const std::string sql = [] {
        std::string table = "CREATE TABLE IF NOT EXISTS prefs(";
        for (const Column& column : kColumns) {
            table += fmt::format("{}{} {}{}", &column == kColumns.begin() ? "" : ", ", column.name,
                                 column.type, column.isKey ? " PRIMARY KEY" : "");
        }
        return table + ")";
    }();
    return sql.c_str();
}

void WriteRows(Database& database, PrefStore::Changes rows) {
    Database::Statement write = database.Prepare("INSERT OR REPLACE INTO prefs(key, value) VALUES(?, ?)");
    for (const auto* row : rows) {
        write.Bind(1, row->first);
        std::visit([&](const auto& value) { write.Bind(2, value); }, row->second);
        write.Step();
        write.Reset();
    }
}

// What goes with a save, and must move with it.
constexpr std::array kLogEndings{"-wal", "-journal"};
constexpr std::array kFileAndLogs{"", "-wal", "-journal"};

std::uintmax_t BigEndian(std::span<const char> bytes) {
    std::uintmax_t number = 0;
    for (const unsigned char byte : bytes) number = number << 8 | byte;
    return number;
}

bool IsPageSize(std::uintmax_t bytes) {
    return bytes >= kSmallestPage && bytes <= kLargestPage && (bytes & (bytes - 1)) == 0;
}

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

// After its header, the log is a row of pages. Each has a header that starts with its number.
bool LogHolds(const fs::path& log, std::uintmax_t page) {
    std::ifstream in(log, std::ios::binary);
    char header[kLogHeaderBytes];
    if (!in.read(header, sizeof header)) return false;
    const std::uintmax_t pageBytes = BigEndian(std::span(header).subspan(kLogPageSizeAt, 4));
    if (!IsPageSize(pageBytes)) return false;
    for (char frame[kLogPageHeaderBytes]; in.read(frame, sizeof frame); in.ignore(pageBytes)) {
        if (BigEndian(std::span(frame, 4)) == page) return true;
    }
    return false;
}

// The end of a page that is cut short reads as zeros, which no check inside the file notices. But the log
// may hold that page, which was then still being copied over. Bytes after the last page that the header
// counts are no loss.
bool HasLostPartOfAPage(const fs::path& file) {
    const std::uintmax_t size = exists(file) ? fs::file_size(file) : 0;
    if (size == 0) return false;
    std::ifstream in(file, std::ios::binary);
    char header[kHeaderBytes];
    if (!in.read(header, sizeof header)) return !LogHolds(Beside(file, "-wal"), 1);
    const auto number = [&](int at, int bytes) { return BigEndian(std::span(header).subspan(at, bytes)); };
    // A page of 65,536 bytes is written as 1.
    const std::uintmax_t pageBytes = number(kPageSizeAt, 2) == 1 ? kLargestPage : number(kPageSizeAt, 2);
    if (!IsPageSize(pageBytes)) return false;
    const bool countIsValid = number(kChangeCountAt, 4) == number(kCountValidForAt, 4);
    const std::uintmax_t pages = countIsValid ? number(kPageCountAt, 4) : 0;
    const std::uintmax_t cutPage = size / pageBytes + 1;
    if (size % pageBytes == 0 || (pages != 0 && cutPage > pages)) return false;
    return !LogHolds(Beside(file, "-wal"), cutPage);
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

// The table is judged by what it does, however its text is spelled. A trigger or a second unique key
// could drop values or refuse every write for ever; what other programs add beside the table does no harm.
bool SaveFile::HasTheGamesTable() {
    if (database->IsBlank()) return true;
    Database::Statement columns =
        database->Prepare("SELECT name, type, \"notnull\", pk FROM pragma_table_info('prefs')");
    for (const Column& column : kColumns) {
        // The game never writes a key of null.
        const bool matches = columns.Step() && IsSameName(columns.TextAt(0), column.name) &&
                             IsSameName(columns.TextAt(1), column.type) &&
                             (column.isKey || columns.TextAt(2) == "0") &&
                             columns.TextAt(3) == (column.isKey ? "1" : "0");
        if (!matches) return false;
    }
    if (columns.Step()) return false;
    const char* others =
        "SELECT (SELECT count(*) FROM sqlite_master"
        " WHERE type = 'trigger' AND tbl_name = 'prefs' COLLATE NOCASE)"
        " + (SELECT count(*) FROM pragma_index_list('prefs') WHERE \"unique\" AND origin <> 'pk')";
    return database->Run(others) == "0" && KeepsWhatIsWritten();
}

// A check or a collation shows only in what a write does. None reaches the file: it is rolled back.
bool SaveFile::KeepsWhatIsWritten() {
    const Table probes{
        {"", std::string()},
        {std::string(kProbeKeyLength, 'K'), std::numeric_limits<int>::max()},
        {std::string(kProbeKeyLength, 'k'), std::numeric_limits<int>::min()},
        {"01", std::numeric_limits<float>::max()},
        {"1", -std::numeric_limits<float>::max()},
        {"Text", std::string(kProbeTextLength, 'x')},
        {"Number", std::string("12")},
        {"Nothing", std::monostate()},
    };
    database->Run("BEGIN");
    try {
        Database::Statement write =
            database->Prepare("INSERT OR REPLACE INTO prefs(key, value) VALUES(?, ?)");
        for (const auto& [key, value] : probes) {
            write.Bind(1, key);
            std::visit([&](const auto& given) { write.Bind(2, given); }, value);
            write.Step();
            write.Reset();
        }
        Table found = Load();
        std::erase_if(found, [&](const auto& row) { return !probes.contains(row.first); });
        database->RollBack();
        return found == probes;
    } catch (const Damage&) {
        database->RollBack();
        return false;
    } catch (const Error&) {
        // Such as a full disk, where a save that keeps a rollback log has no room for the trial. The
        // game's own writes then say what is wrong.
        database->RollBack();
        return true;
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
