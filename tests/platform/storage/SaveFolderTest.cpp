// The data folder as a player's machine treats it: other programs that change it under a running game,
// long paths, stray entries and a disk with little room.

#include <functional>
#include <thread>

#include "platform/storage/SaveTest.h"

namespace coil {
namespace {

using namespace save_test;
namespace fs = std::filesystem;

// A deletion, a rename or a cut from outside would leave the game writing into a file that is gone from
// the save's name. It notices at its next commit, and writes all that it holds anew.
TEST_F(PrefsTest, ASaveChangedUnderARunningGameIsMadeAnewFromWhatItHolds) {
    const fs::path older = folder.path / "older.db";
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"deleted", [&] { fs::remove(save); }},
        {"an older copy renamed over it", [&] { fs::rename(older, save); }},
        {"cut down to nothing", [&] { fs::resize_file(save, 0); }},
        {"cut in half", [&] { fs::resize_file(save, fs::file_size(save) / 2); }},
    };
    Prefs::SetString("Name", "kept");
    for (int level = 10; const auto& [name, change] : changes) {
        SaveLevel(level);
        Restart();
        fs::copy_file(save, older, fs::copy_options::overwrite_existing);
        // The file grows in play, past the size that it had when the game opened it.
        const std::uintmax_t opened = fs::file_size(save);
        Prefs::SetString("Big", std::string(2 * opened, 'x'));
        Prefs::Save();
        ASSERT_TRUE(Until([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            return fs::file_size(save) >= 2 * opened;
        })) << name;
        for (int frame = 0; frame < 20; ++frame) SaveLevel(++level);
        change();
        SaveLevel(++level);
        // A kill straight after the next commit, and a quit after it, both find the game where it was.
        Kill();
        SetUp();
        EXPECT_EQ(Prefs::GetInt("Level"), level) << name;
        EXPECT_EQ(Prefs::GetString("Name"), "kept") << name;
        SaveLevel(++level);
        Restart();
        EXPECT_EQ(Prefs::GetInt("Level"), level) << name;
    }
    EXPECT_TRUE(Logged("The save was changed by another program"));
    EXPECT_FALSE(Logged("The save was damaged"));
    EXPECT_FALSE(Logged("not being saved"));
}

// A folder path of exactly `length` bytes below `base`.
fs::path LongPath(const fs::path& base, std::size_t length) {
    fs::path path = base;
    while (path.string().size() + 1 < length) {
        const std::size_t part = std::min<std::size_t>(200, length - path.string().size() - 1);
        path /= std::string(part, 'p');
    }
    return path;
}

// The save works wherever a copy of it can be made, and a folder beyond that is refused in words that say
// why. No length keeps a start waiting.
TEST(SaveFolderTest, APathTooLongForTheSaveIsRefusedWithAClearMessage) {
    const TempFolder folder;
    int refused = 0;
    for (const std::size_t length :
         {450, 470, 480, 484, 485, 486, 487, 488, 490, 497, 510, 600, 4073, 4080, 4090}) {
        const fs::path path = LongPath(folder.path, length);
        ASSERT_EQ(path.string().size(), length);
        try {
            const DataFolder data(path);
            {
                SaveFile saved(path);
                const PrefStore::Table table{{"Level", 3}};
                const PrefStore::Table::value_type* row = &*table.begin();
                saved.Commit(table, false, std::span(&row, 1));
            }
            EXPECT_EQ(SaveFile(path).Load(), (PrefStore::Table{{"Level", 3}})) << length;
            EXPECT_TRUE(fs::is_regular_file(path / "save.backup.db")) << length;
            EXPECT_EQ(refused, 0) << length;
        } catch (const Error& failure) {
            EXPECT_NE(std::string_view(failure.what()).find("too long a path"), std::string_view::npos)
                << failure.what();
            ++refused;
        }
    }
    EXPECT_GT(refused, 0);
}

// Another program's folder or link where the lock file goes turns no game away.
TEST(SaveFolderTest, AStrayEntryAtTheLockIsSetAside) {
    const TempFolder folder;
    const std::function<void(const fs::path&)> strays[] = {
        [](const fs::path& lock) { fs::create_directories(lock / "notes"); },
        [&](const fs::path& lock) { fs::create_symlink(folder.path, lock); },
        [&](const fs::path& lock) { fs::create_symlink(folder.path / "gone" / "lock", lock); },
    };
    for (int number = 1; const auto& stray : strays) {
        stray(folder.path / "lock");
        {
            const DataFolder data(folder.path);
            EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(folder.path / "lock"))) << number;
            EXPECT_TRUE(Present(folder.path / fmt::format("save.damaged-{}.db", number++)));
            EXPECT_THROW(DataFolder{folder.path}, Error);
        }
        fs::remove(folder.path / "lock");
    }
}

// On a disk with room for the save but not for its copy, the player is told, and the copy is made as soon
// as there is room.
TEST_F(PrefsTest, ACopyThatFindsNoRoomIsMadeOnceThereIsSome) {
    Prefs::SetString("Big", std::string(100'000, 'x'));
    SaveLevel(5);
    engine.reset();
    fs::remove(backup);
    {
        const FullDisk nearlyFull(64 * 1024);
        SetUp();
        EXPECT_TRUE(Logged("No copy of the save could be made"));
        EXPECT_FALSE(Prefs::HasSpareCopy());
        SaveLevel(6);
        Prefs::Save();
        Frames(1);
        EXPECT_TRUE(Prefs::IsSaving());
        EXPECT_FALSE(Prefs::HasSpareCopy());
    }
    // The copy is made beside the checkpoints, on their thread.
    Prefs::Save();
    EXPECT_TRUE(Until([] {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return Prefs::HasSpareCopy();
    }));
    // What the copies that failed had made is gone.
    for (const char* part : {"save.backup.db.new", "save.backup.db.new-journal"}) {
        EXPECT_FALSE(Present(folder.path / part)) << part;
    }
    Restart();
    engine.reset();
    fs::resize_file(save, 0);
    SetUp();
    EXPECT_EQ(Prefs::GetInt("Level"), 6);
    EXPECT_EQ(Prefs::GetString("Big").size(), 100'000u);
}

}  // namespace
}  // namespace coil
