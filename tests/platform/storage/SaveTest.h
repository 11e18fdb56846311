#pragma once

#include <fstream>
#include <string>

#include <sqlite3.h>
#include <sys/resource.h>

#include "platform/storage/DataFolder.h"
#include "platform/storage/SaveFile.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"

// A game on a save in a folder of its own, and ways to treat that folder as a player's machine might.
namespace coil::save_test {

namespace fs = std::filesystem;

// No file can grow past `room` bytes while this lives.
struct FullDisk {
    explicit FullDisk(rlim_t room = 0) {
        getrlimit(RLIMIT_FSIZE, &roomy);
        const rlimit full{room, roomy.rlim_max};
        setrlimit(RLIMIT_FSIZE, &full);
    }
    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &roomy); }

    rlimit roomy{};
};

inline fs::path Beside(fs::path file, std::string_view ending) {
    return file += ending;
}

inline std::string Contents(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

inline bool Present(const fs::path& entry) {
    return fs::symlink_status(entry).type() != fs::file_type::not_found;
}

// Changes a save as another program might.
inline void Execute(const fs::path& file, const char* sql) {
    sqlite3* database = nullptr;
    sqlite3_open(file.c_str(), &database);
    ASSERT_EQ(sqlite3_exec(database, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(database);
    sqlite3_close(database);
}

class PrefsTest : public EngineTest {
protected:
    EngineSetup MakeSetup() override { return {.store = std::make_shared<SaveFile>(data.Path())}; }
    void Restart() {
        engine.reset();
        SetUp();
    }
    bool Logged(std::string_view text) const {
        return std::ranges::any_of(logLines,
                                   [&](const std::string& line) { return line.find(text) != line.npos; });
    }

    void SaveLevel(int level) {
        Prefs::SetInt("Level", level);
        Frames(1);
    }
    // Leaves the files as they are now, with the log not folded in.
    void Kill() {
        const TempFolder asLeft;
        fs::copy(folder.path, asLeft.path);
        engine.reset();
        fs::copy(asLeft.path, folder.path,
                 fs::copy_options::overwrite_existing | fs::copy_options::recursive);
    }

    TempFolder folder;
    DataFolder data{folder.path};
    fs::path save = folder.path / "save.db";
    fs::path backup = folder.path / "save.backup.db";
};

}  // namespace coil::save_test
