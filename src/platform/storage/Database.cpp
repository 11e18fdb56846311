#include "platform/storage/Database.h"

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
void Database::Verify() {
    const int readOnly = sqlite3_db_readonly(handle.get(), "main");
    if (Run("PRAGMA integrity_check") != "ok" || sqlite3_db_readonly(handle.get(), "main") != readOnly) {
        throw Damage("The check failed");
    }
}

void Database::KeepLogOnClose(bool keep) {
    sqlite3_db_config(handle.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, keep, nullptr);
}

int Database::Check(int result) const {
    if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE) return result;
    // A constraint that the game never made refuses writes on a file that is otherwise sound. The trial
    // writes at open find it, and set the file aside.
    const bool damaged = result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR ||
                         result == SQLITE_CONSTRAINT;
    if (damaged) throw Damage("{}: {}", name, sqlite3_errmsg(handle.get()));
    if (result == SQLITE_BUSY || result == SQLITE_LOCKED)
        throw Busy("{}: {}", name, sqlite3_errmsg(handle.get()));
    throw Error("{}: {}", name, sqlite3_errmsg(handle.get()));
}

}  // namespace coil
