#include <limits>
#include <optional>

#include <sys/stat.h>

#include "platform/storage/SaveTest.h"

namespace coil {
namespace {

using namespace save_test;
namespace fs = std::filesystem;

TEST_F(PrefsTest, AKilledGameComesBackAsItWasAtTheEndOfAFrame) {
    Prefs::SetInt("Level", 3);
    Prefs::SetInt("level", 4);
    Prefs::SetFloat("speed", 1.1f);
    Prefs::SetString("name", "12");
    Frames(1);
    Prefs::SetInt("Level", 99);
    Restart();
    EXPECT_EQ(Prefs::GetInt("Level"), 3);
    EXPECT_EQ(Prefs::GetInt("level"), 4);
    EXPECT_EQ(Prefs::GetFloat("speed"), 1.1f);
    EXPECT_EQ(Prefs::GetString("name"), "12");

    Prefs::DeleteAll();
    Prefs::SetInt("level", 4);
    engine->Quit();
    Restart();
    EXPECT_FALSE(Prefs::Has("Level"));
    EXPECT_EQ(Prefs::GetInt("level"), 4);
}

TEST_F(PrefsTest, AValueOfTheWrongTypeOrNotFiniteReadsAsTheFallback) {
    Prefs::SetString("text", "7");
    Prefs::SetFloat("endless", std::numeric_limits<float>::infinity());
    Frames(1);
    for (int start = 0; start < 2; ++start, Restart()) {
        EXPECT_EQ(Prefs::GetInt("text", -1), -1);
        EXPECT_EQ(Prefs::GetFloat("endless", 1), 1);
    }
}

TEST_F(PrefsTest, ADamagedSaveIsSetAsideAndTheLastGoodStartComesBack) {
    const std::function<void()> damages[] = {
        [&] { fs::resize_file(save, fs::file_size(save) / 2); },
        [&] { fs::resize_file(save, 0); },
        [&] { std::ofstream(save) << "This is no database at all, however long one looks at it."; },
        [&] { std::fstream(save, std::ios::in | std::ios::out).seekp(4096) << std::string(4096, '\x55'); },
        // This byte of the header marks a file as not to be written.
        [&] { std::fstream(save, std::ios::in | std::ios::out).seekp(18) << '\x55'; },
    };
    Prefs::SetInt("Level", 5);
    Frames(1);
    Restart();
    for (int number = 1; const auto& damage : damages) {
        Prefs::SetInt("Level", 6);
        Frames(1);
        engine.reset();
        damage();
        const auto damagedSize = fs::file_size(save);
        SetUp();
        EXPECT_EQ(Prefs::GetInt("Level"), 5) << number;
        EXPECT_EQ(fs::file_size(folder.path / fmt::format("save.damaged-{}.db", number++)), damagedSize);
    }
    EXPECT_TRUE(Logged("The save was damaged"));
}

TEST_F(PrefsTest, AMissingSaveIsDamageAndItsCopyIsNeverOverwritten) {
    SaveLevel(5);
    Restart();
    engine.reset();
    fs::remove(save);
    SetUp();
    EXPECT_EQ(Prefs::GetInt("Level"), 5);
    EXPECT_TRUE(Logged("The save is missing"));
    Restart();
    EXPECT_EQ(Prefs::GetInt("Level"), 5);
}

TEST_F(PrefsTest, WhatIsSetAsideNeverTakesTheNameOfSomethingKeptBefore) {
    SaveLevel(5);
    Restart();
    // A missing save whose log was left behind: only the log is kept.
    SaveLevel(6);
    Kill();
    fs::remove(save);
    SetUp();
    EXPECT_EQ(Prefs::GetInt("Level"), 5);
    const fs::path keptLog = folder.path / "save.damaged-1.db-wal";
    EXPECT_TRUE(fs::is_regular_file(keptLog) && !Present(folder.path / "save.damaged-1.db"));
    EXPECT_TRUE(Logged(fmt::format("kept as {},", keptLog.string())));

    const std::string log = Contents(keptLog);
    const fs::path notes = folder.path / "save.damaged-2.db-wal" / "notes";
    fs::create_directories(notes);
    SaveLevel(7);
    Kill();
    fs::resize_file(save, 0);
    SetUp();
    EXPECT_EQ(Prefs::GetInt("Level"), 5);
    EXPECT_TRUE(Contents(keptLog) == log);
    EXPECT_TRUE(Present(notes));
    EXPECT_TRUE(Present(folder.path / "save.damaged-3.db") && Present(folder.path / "save.damaged-3.db-wal"));
}

TEST_F(PrefsTest, AStrayEntryInTheSavesPlaceIsSetAsideAndPlayGoesOn) {
    // Each start leaves a copy a level behind the save, so the level tells which of them came back.
    const struct {
        const char* name;
        std::function<void()> stray;
        // What is kept of the stray entry, after the name it is set aside as.
        const char* kept;
        bool keepsTheSave;
    } strays[] = {
        {"a pipe", [&] { fs::remove(save), mkfifo(save.c_str(), 0644); }, "", false},
        {"a link to a device", [&] { fs::remove(save), fs::create_symlink("/dev/null", save); }, "", false},
        {"a link that leads nowhere",
         [&] { fs::remove(save), fs::create_symlink(folder.path / "gone", save); }, "", false},
        {"a folder as the log", [&] { fs::create_directory(Beside(save, "-wal")); }, "-wal", true},
        {"a folder as the old log", [&] { fs::create_directory(Beside(save, "-journal")); }, "-journal",
         true},
        {"a folder as the copy", [&] { fs::remove(backup), fs::create_directory(backup); }, "", true},
        {"notes where the copy is made", [&] { fs::create_directories(Beside(backup, ".new/notes")); },
         "/notes", true},
    };
    int level = 5;
    SaveLevel(level);
    for (int number = 1; const auto& [name, stray, kept, keepsTheSave] : strays) {
        Restart();
        SaveLevel(++level);
        engine.reset();
        stray();
        SetUp();
        if (!keepsTheSave) --level;
        EXPECT_EQ(Prefs::GetInt("Level"), level) << name;
        EXPECT_TRUE(Present(Beside(folder.path / fmt::format("save.damaged-{}.db", number++), kept))) << name;
        EXPECT_TRUE(fs::is_regular_file(save) && fs::is_regular_file(backup)) << name;
    }
    EXPECT_FALSE(Logged("No copy of the save could be made"));

    engine.reset();
    fs::remove(backup);
    fs::remove(save);
    fs::create_directory(save);
    SetUp();
    EXPECT_FALSE(Prefs::Has("Level"));
    EXPECT_TRUE(Logged("no good copy"));
}

TEST_F(PrefsTest, ASoundSaveOfAnotherPageSizeOrWithBytesAfterItsLastPageIsKept) {
    const std::pair<const char*, std::function<void()>> odd[] = {
        {"small pages", [&] { Execute(save, "PRAGMA journal_mode=DELETE; PRAGMA page_size=1024; VACUUM"); }},
        {"large pages", [&] { Execute(save, "PRAGMA journal_mode=DELETE; PRAGMA page_size=65536; VACUUM"); }},
        {"bytes after the last page", [&] { std::ofstream(save, std::ios::app) << std::string(100, 'x'); }},
    };
    SaveLevel(5);
    for (int level = 6; const auto& [name, change] : odd) {
        SaveLevel(level);
        engine.reset();
        change();
        SetUp();
        EXPECT_EQ(Prefs::GetInt("Level"), level++) << name;
    }
    EXPECT_FALSE(Logged("damaged"));
}

// The prefs table made anew with these columns, holding what of the old rows it takes.
std::string Rebuilt(std::string_view columns) {
    return fmt::format(
        "ALTER TABLE prefs RENAME TO old; CREATE TABLE prefs({});"
        "INSERT OR IGNORE INTO prefs SELECT * FROM old; DROP TABLE old",
        columns);
}

// A file whose rows all read keeps them, whatever else its table carries: they go to a new save, and the
// file is set aside. Each start leaves a copy a level behind, so the level tells which came back.
TEST_F(PrefsTest, ATableThatIsNotTheGamesKeepsEveryRowThatReads) {
    const struct {
        std::string change;
        // How the level reads afterwards, or nothing for a row that the change has dropped.
        std::optional<PrefStore::Value> level;
    } foreign[] = {
        // As a later build might add.
        {"ALTER TABLE prefs ADD COLUMN changed DEFAULT 0", 6},
        {"CREATE TRIGGER never BEFORE INSERT ON prefs WHEN new.key = 'never' BEGIN SELECT RAISE(ABORT, "
         "'no'); "
         "END",
         6},
        {"CREATE UNIQUE INDEX pairs ON prefs(key, value)", 6},
        {"CREATE TRIGGER refuse BEFORE INSERT ON prefs BEGIN SELECT RAISE(ABORT, 'no'); END", 6},
        // Writing one value would delete another.
        {"CREATE UNIQUE INDEX refuse ON prefs(value)", 6},
        {Rebuilt("key TEXT PRIMARY KEY, value CHECK(value < 6 OR value >= 'a')"), std::nullopt},
        {Rebuilt("key TEXT PRIMARY KEY, value NOT NULL"), 6},
        {Rebuilt("key TEXT PRIMARY KEY, value CHECK(length(value) < 50)"), 6},
        // "Level" and "level" would be one key.
        {Rebuilt("key TEXT COLLATE NOCASE PRIMARY KEY, value"), 6},
        // A number comes back as text, which the game reads as the fallback.
        {Rebuilt("key TEXT PRIMARY KEY, value TEXT"), std::string("6")},
        {Rebuilt("key TEXT, value PRIMARY KEY"), 6},
    };
    Prefs::SetString("Name", "kept");
    SaveLevel(5);
    for (int number = 1; const auto& [change, level] : foreign) {
        Restart();
        SaveLevel(6);
        engine.reset();
        Execute(save, change.c_str());
        // The copy, as the same later build would leave it.
        if (number == 1) Execute(backup, change.c_str());
        SetUp();
        const PrefStore::Value found = std::holds_alternative<int>(level.value_or(0))
                                           ? PrefStore::Value(Prefs::GetInt("Level", -1))
                                           : PrefStore::Value(Prefs::GetString("Level"));
        EXPECT_EQ(Prefs::GetString("Name"), "kept") << change;
        EXPECT_TRUE(level ? Prefs::Has("Level") && found == *level : !Prefs::Has("Level")) << change;
        EXPECT_TRUE(Present(folder.path / fmt::format("save.damaged-{}.db", number++))) << change;
        // The new save is the game's own, and takes every write.
        SaveLevel(7);
        Restart();
        EXPECT_EQ(Prefs::GetInt("Level"), 7) << change;
        SaveLevel(5);
    }
    EXPECT_FALSE(Logged("The save was damaged"));
    EXPECT_FALSE(Logged("not being saved"));

    // What other programs leave beside the table is no change to it.
    const std::string sound[] = {
        "ANALYZE; CREATE TABLE notes(text)",
        // Nor is a table spelled another way that keeps every value as the game's does.
        Rebuilt("key text primary key, value"),
        "ALTER TABLE prefs RENAME TO old; create table prefs (key TEXT PRIMARY KEY, value);"
        "INSERT INTO prefs SELECT * FROM old; DROP TABLE old",
        Rebuilt("key TEXT NOT NULL PRIMARY KEY, value DEFAULT 0"),
        "CREATE INDEX byValue ON prefs(value)",
    };
    for (int level = 6; const std::string& change : sound) {
        SaveLevel(level);
        engine.reset();
        Execute(save, change.c_str());
        SetUp();
        EXPECT_EQ(Prefs::GetInt("Level"), level++) << change;
    }
    EXPECT_FALSE(Present(folder.path / fmt::format("save.damaged-{}.db", std::size(foreign) + 1)));
}

// A refusal that the trial at the start does not meet shows in play. What the game holds then goes to a new
// save, as often as it happens.
TEST_F(PrefsTest, ASaveThatRefusesAWriteInPlayIsMadeAnewEachTime) {
    Prefs::SetString("Name", "kept");
    SaveLevel(6);
    engine.reset();
    Execute(save, Rebuilt("key TEXT PRIMARY KEY, value CHECK(value IS NOT 7)").c_str());
    SetUp();
    SaveLevel(7);
    EXPECT_TRUE(Logged("The save refused a write"));
    // Another program, or a failing disk, leaves each new save refusing too. A save that the game made
    // from what it holds is not kept, or such a disk would fill up with them.
    for (int level = 8; level < 14; level += 2) {
        Execute(save, fmt::format("CREATE TRIGGER refuse BEFORE INSERT ON prefs WHEN new.value = {} BEGIN "
                                  "SELECT RAISE(ABORT, 'no'); END",
                                  level)
                          .c_str());
        SaveLevel(level);
        SaveLevel(level + 1);
    }
    EXPECT_TRUE(Prefs::IsSaving());
    EXPECT_FALSE(Logged("not being saved"));
    Kill();
    SetUp();
    EXPECT_EQ(Prefs::GetInt("Level"), 13);
    EXPECT_EQ(Prefs::GetString("Name"), "kept");
    EXPECT_TRUE(Present(folder.path / "save.damaged-1.db"));
    EXPECT_FALSE(Present(folder.path / "save.damaged-2.db"));
}

// The game's last word is synced into the file itself, even while another program reads the save and so
// keeps the closing from folding the log in.
TEST(SaveEndTest, TheLastCommitIsInTheFileWhenTheStoreEnds) {
    const TempFolder folder;
    const fs::path save = folder.path / "save.db";
    sqlite3* reader = nullptr;
    for (int level = 1; level <= 3; ++level) {
        {
            SaveFile saved(folder.path);
            const PrefStore::Table table{{"Level", level}};
            const PrefStore::Table::value_type* row = &*table.begin();
            saved.Commit(table, false, std::span(&row, 1));
            sqlite3_open(save.c_str(), &reader);
            ASSERT_EQ(sqlite3_exec(reader, "BEGIN; SELECT count(*) FROM prefs", nullptr, nullptr, nullptr),
                      SQLITE_OK);
            saved.Flush();
        }
        // The file alone, without its log, before the reader's closing folds that in.
        const TempFolder alone;
        fs::copy_file(save, alone.path / "save.db");
        sqlite3_close(reader);
        EXPECT_EQ(SaveFile(alone.path).Load(), (PrefStore::Table{{"Level", level}})) << level;
    }
}

// The new save takes the damaged one's place only once it is whole: a disk that cuts it short, or a kill,
// costs nothing that the damaged one still holds.
TEST_F(PrefsTest, ANewSaveThatIsCutShortCostsNothingThatWasSaved) {
    SaveLevel(5);
    engine.reset();
    Execute(save, Rebuilt("key TEXT PRIMARY KEY, value CHECK(value IS NOT 7)").c_str());
    SetUp();
    Prefs::SetString("Big", std::string(200'000, 'x'));
    SaveLevel(6);
    {
        const FullDisk full(64 * 1024);
        SaveLevel(7);
        EXPECT_FALSE(Prefs::IsSaving());
    }
    Kill();
    SetUp();
    EXPECT_EQ(Prefs::GetInt("Level"), 6);
    EXPECT_EQ(Prefs::GetString("Big").size(), 200'000u);
    EXPECT_FALSE(Present(Beside(save, ".new")));

    // Once there is room again, the new save goes through in the same game.
    {
        const FullDisk full(64 * 1024);
        SaveLevel(7);
    }
    EXPECT_TRUE(Until([] { return Prefs::IsSaving(); }));
    Kill();
    SetUp();
    EXPECT_EQ(Prefs::GetInt("Level"), 7);
    EXPECT_EQ(Prefs::GetString("Big").size(), 200'000u);
}

TEST_F(PrefsTest, ARecoveryThatWasKilledIsFinishedAtTheNextStart) {
    SaveLevel(5);
    Restart();
    for (const bool wasSetAside : {false, true}) {
        engine.reset();
        fs::resize_file(save, 0);
        fs::rename(backup, folder.path / "save.restoring.db");
        if (wasSetAside) fs::remove(save);
        SetUp();
        EXPECT_EQ(Prefs::GetInt("Level"), 5) << wasSetAside;
    }
}

TEST_F(PrefsTest, WithADamagedCopyTooBothAreKeptAndANewGameBegins) {
    SaveLevel(5);
    engine.reset();
    for (const fs::path& file : {save, backup}) fs::resize_file(file, 200);
    SetUp();
    EXPECT_FALSE(Prefs::Has("Level"));
    EXPECT_EQ(fs::file_size(folder.path / "save.damaged-2.db"), 200u);
    EXPECT_TRUE(Logged("no good copy"));
}

TEST_F(PrefsTest, ADamagedLogCostsNothingFromBeforeTheLastGoodStart) {
    Restart();
    for (const int level : {5, 6}) {
        SaveLevel(level);
        Kill();
        if (level == 6) fs::resize_file(folder.path / "save.db-wal", 100);
        SetUp();
        EXPECT_EQ(Prefs::GetInt("Level"), 5);
    }
}

TEST_F(PrefsTest, AFullDiskStopsNeitherAFirstStartNorARecovery) {
    engine.reset();
    fs::remove(backup);
    for (int level = 0; level < 2; ++level) {
        fs::resize_file(save, 0);
        {
            const FullDisk full;
            SetUp();
            EXPECT_EQ(Prefs::GetInt("Level"), level);
            SaveLevel(level + 1);
        }
        Seconds(2);
        Restart();
        EXPECT_EQ(Prefs::GetInt("Level"), level + 1);
        engine.reset();
    }
}

TEST_F(PrefsTest, AWriteThatFailsIsReportedAndTriedAgain) {
    {
        const FullDisk full;
        Prefs::SetInt("COINS", 10);
        Seconds(2);
    }
    EXPECT_TRUE(Logged("not being saved"));
    EXPECT_EQ(Prefs::GetInt("COINS"), 10);

    Seconds(2);
    Restart();
    EXPECT_EQ(Prefs::GetInt("COINS"), 10);
}

TEST_F(PrefsTest, ALongGameWithLittleRoomNeverStopsSaving) {
    const FullDisk nearlyFull(48 * 1024);
    for (int frame = 0; frame < 300; ++frame) {
        Prefs::SetString("Notes", std::string(2000, static_cast<char>('a' + frame % 26)));
        SaveLevel(frame);
    }
    EXPECT_FALSE(Logged("not being saved"));
    Restart();
    EXPECT_EQ(Prefs::GetInt("Level"), 299);
}

TEST_F(PrefsTest, ASaveThatIsCutShortAnywhereNeverGivesWrongValues) {
    for (int key = 0; key < 100; ++key) Prefs::SetString(std::to_string(key), std::string(100, 'x'));
    Frames(1);
    engine.reset();
    const PrefStore::Table whole = SaveFile(folder.path).Load();
    for (std::uintmax_t lost = 1; lost < fs::file_size(save); lost *= 2) {
        fs::resize_file(save, fs::file_size(save) - lost);
        EXPECT_TRUE(SaveFile(folder.path).Load() == whole) << lost;
    }
}

TEST_F(PrefsTest, APageCutShortIsDamageUnlessTheLogHoldsIt) {
    const std::string text(20'000, 'x');
    Prefs::SetString("Long", text);
    Frames(1);
    Kill();
    fs::resize_file(save, fs::file_size(save) + 100);
    SetUp();
    EXPECT_TRUE(Prefs::GetString("Long") == text);
    EXPECT_FALSE(Logged("damaged"));

    SaveLevel(1);
    Kill();
    fs::resize_file(save, fs::file_size(save) - 3000);
    SetUp();
    EXPECT_TRUE(Prefs::GetString("Long") == text);
    EXPECT_TRUE(Logged("damaged"));
}

TEST_F(PrefsTest, AFolderThatIsInUseOrCannotBeWrittenIsRefused) {
    const auto refuses = [](const fs::path& path, std::string_view reason) {
        try {
            const DataFolder claimed(path);
            SaveFile{path};
        } catch (const Error& failure) {
            return std::string_view(failure.what()).find(reason) != std::string_view::npos;
        }
        return false;
    };
    EXPECT_TRUE(refuses(folder.path, "Another game"));
    EXPECT_TRUE(refuses(save / "inside-a-file", "cannot be written"));
    // The folder is held too, should the lock file be deleted, before the save is so much as looked at.
    fs::remove(folder.path / "lock");
    EXPECT_TRUE(refuses(folder.path, "Another game"));
    SaveLevel(9);
    Restart();
    EXPECT_EQ(Prefs::GetInt("Level"), 9);
    EXPECT_FALSE(Logged("damaged"));
    fs::create_symlink(folder.path / "gone", folder.path / "link");
    EXPECT_TRUE(refuses(folder.path / "link", "a link to"));
}

}  // namespace
}  // namespace coil
