// The half of `SaveFile` that tells a save from damage: its pages, and its table.

#include <array>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <limits>
#include <vector>

#include "platform/storage/Database.h"
#include "platform/storage/SaveFile.h"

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

std::uintmax_t BigEndian(std::span<const char> bytes) {
    std::uintmax_t number = 0;
    for (const unsigned char byte : bytes) number = number << 8 | byte;
    return number;
}

bool IsPageSize(std::uintmax_t bytes) {
    return bytes >= kSmallestPage && bytes <= kLargestPage && (bytes & (bytes - 1)) == 0;
}

// A file that is there but cannot be read is the disk's fault, and not damage.
std::ifstream OpenToRead(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in.is_open()) throw Error("{} cannot be read: {}", file.string(), std::strerror(errno));
    return in;
}

// After its header, the log is a row of pages. Each has a header that starts with its number.
bool LogHolds(const fs::path& log, std::uintmax_t page) {
    if (!exists(log)) return false;
    std::ifstream in = OpenToRead(log);
    char header[kLogHeaderBytes];
    if (!in.read(header, sizeof header)) return false;
    const std::uintmax_t pageBytes = BigEndian(std::span(header).subspan(kLogPageSizeAt, 4));
    if (!IsPageSize(pageBytes)) return false;
    for (char frame[kLogPageHeaderBytes]; in.read(frame, sizeof frame); in.ignore(pageBytes)) {
        if (BigEndian(std::span(frame, 4)) == page) return true;
    }
    return false;
}

}  // namespace

const char* SaveFile::TableSql() {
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

void SaveFile::WriteRows(Database& database, Changes rows) {
    Database::Statement write = database.Prepare("INSERT OR REPLACE INTO prefs(key, value) VALUES(?, ?)");
    for (const auto* row : rows) {
        write.Bind(1, row->first);
        std::visit([&](const auto& value) { write.Bind(2, value); }, row->second);
        write.Step();
        write.Reset();
    }
}

// The end of a page that is cut short reads as zeros, which no check inside the file notices. But the log
// may hold that page, which was then still being copied over. Bytes after the last page that the header
// counts are no loss.
bool SaveFile::HasLostPartOfAPage(const fs::path& file) {
    const std::uintmax_t size = exists(file) ? fs::file_size(file) : 0;
    if (size == 0) return false;
    std::ifstream in = OpenToRead(file);
    char header[kHeaderBytes];
    if (!in.read(header, sizeof header)) {
        if (size >= sizeof header) throw Error("{} cannot be read", file.string());
        return !LogHolds(fs::path(file) += "-wal", 1);
    }
    const auto number = [&](int at, int bytes) { return BigEndian(std::span(header).subspan(at, bytes)); };
    // A page of 65,536 bytes is written as 1.
    const std::uintmax_t pageBytes = number(kPageSizeAt, 2) == 1 ? kLargestPage : number(kPageSizeAt, 2);
    if (!IsPageSize(pageBytes)) return false;
    const bool countIsValid = number(kChangeCountAt, 4) == number(kCountValidForAt, 4);
    const std::uintmax_t pages = countIsValid ? number(kPageCountAt, 4) : 0;
    const std::uintmax_t cutPage = size / pageBytes + 1;
    if (size % pageBytes == 0 || (pages != 0 && cutPage > pages)) return false;
    return !LogHolds(fs::path(file) += "-wal", cutPage);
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
        std::vector<const Table::value_type*> rows;
        for (const auto& probe : probes) rows.push_back(&probe);
        WriteRows(*database, rows);
        Table found = Load(*database);
        std::erase_if(found, [&](const auto& row) { return !probes.contains(row.first); });
        database->RollBack();
        return found == probes;
    } catch (const Error&) {
        // A full disk, where a save that keeps a rollback log has no room for the trial, says nothing of
        // the table. The game's own writes then say what is wrong.
        database->RollBack();
        return database->LastFailure() == Database::Failure::kDisk;
    }
}

}  // namespace coil
