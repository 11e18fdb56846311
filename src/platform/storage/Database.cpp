#include "platform/storage/Database.h"

#include <cctype>
#include <cstring>
#include <limits>

#include "platform/core/Math.h"

namespace coil {

void Database::Statement::Bind(int slot, std::monostate) {
    sqlite3_bind_null(handle.get(), slot);
}

void Database::Statement::Bind(int slot, int value) {
    sqlite3_bind_int(handle.get(), slot, value);
}

void Database::Statement::Bind(int slot, float value) {
    sqlite3_bind_double(handle.get(), slot, value);
}

void Database::Statement::Bind(int slot, const std::string& value) {
    sqlite3_bind_text(handle.get(), slot, value.data(), static_cast<int>(value.size()), SQLITE_STATIC);
}

bool Database::Statement::Step() {
    return database.Check(sqlite3_step(handle.get())) == SQLITE_ROW;
}

void Database::Statement::Reset() {
    sqlite3_reset(handle.get());
}

std::string Database::Statement::TextAt(int column) const {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(handle.get(), column));
    return text ? std::string(text, sqlite3_column_bytes(handle.get(), column)) : std::string();
}

PrefStore::Value Database::Statement::ValueAt(int column) const {
    switch (sqlite3_column_type(handle.get(), column)) {
        case SQLITE_INTEGER: return SaturatingInt(sqlite3_column_double(handle.get(), column));
        case SQLITE_TEXT: return TextAt(column);
        case SQLITE_FLOAT: {
            const double number = sqlite3_column_double(handle.get(), column);
            if (std::abs(number) <= std::numeric_limits<float>::max()) return static_cast<float>(number);
        }
    }
    return {};
}

Database::Database(const std::filesystem::path& file) : name(file) {
    sqlite3* opened = nullptr;
    const int result = sqlite3_open(name.c_str(), &opened);
    handle.reset(opened);
    Check(result);
    // Where the file cannot be opened for writing, SQLite quietly opens it for reading, and every write
    // then fails for as long as the connection lives. Not opened at all, it is opened again at the next try.
    if (sqlite3_db_readonly(handle.get(), "main") == 1) {
        failure = Failure::kDisk;
        throw Error("{}: it cannot be opened for writing", name);
    }
}

Database::Database(const std::filesystem::path& file, AsItStands) : name(file) {
    std::string uri = "file:";
    for (const char letter : name) {
        const bool plain = std::isalnum(static_cast<unsigned char>(letter)) || std::strchr("/-._~", letter);
        uri += plain ? std::string(1, letter) : fmt::format("%{:02X}", static_cast<unsigned char>(letter));
    }
    sqlite3* opened = nullptr;
    const int result = sqlite3_open_v2((uri + "?immutable=1").c_str(), &opened,
                                       SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    handle.reset(opened);
    Check(result);
}

Database::Statement Database::Prepare(const char* sql) {
    sqlite3_stmt* statement = nullptr;
    Check(sqlite3_prepare_v2(handle.get(), sql, -1, &statement, nullptr));
    return {*this, statement};
}

std::string Database::Run(const char* sql) {
    Statement statement = Prepare(sql);
    return statement.Step() ? statement.TextAt(0) : std::string();
}

void Database::RollBack() {
    sqlite3_exec(handle.get(), "ROLLBACK", nullptr, nullptr, nullptr);
}

bool Database::IsBlank() {
    return Run("SELECT name FROM sqlite_master").empty();
}

// A damaged header can pass the check and forbid all writing.
bool Database::IsIntact() {
    const int readOnly = sqlite3_db_readonly(handle.get(), "main");
    return Run("PRAGMA integrity_check") == "ok" && sqlite3_db_readonly(handle.get(), "main") == readOnly;
}

void Database::KeepLogOnClose(bool keep) {
    sqlite3_db_config(handle.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, keep, nullptr);
}

void Database::SetSyncing(bool syncing) {
    sqlite3_exec(handle.get(), syncing ? "PRAGMA synchronous=NORMAL" : "PRAGMA synchronous=OFF", nullptr,
                 nullptr, nullptr);
}

void Database::OnLogGrowth(std::function<void(int pages)> grown) {
    logGrown = std::move(grown);
    const auto call = [](void* self, sqlite3*, const char*, int pages) {
        static_cast<Database*>(self)->logGrown(pages);
        return SQLITE_OK;
    };
    sqlite3_wal_hook(handle.get(), call, this);
}

int Database::Check(int result) const {
    if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE) return result;
    // Damage is the file's fault, and so is a constraint or a statement that its tables do not allow: a
    // rule that the game never made, by which the file refuses writes though its rows read.
    switch (result & 0xff) {
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB:
        case SQLITE_ERROR:
        case SQLITE_CONSTRAINT: failure = Failure::kFile; break;
        default: failure = Failure::kDisk;
    }
    throw Error("{}: {}", name, sqlite3_errmsg(handle.get()));
}

}  // namespace coil
