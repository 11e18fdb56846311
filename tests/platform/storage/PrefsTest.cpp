#include <fstream>
#include <limits>

#include <sys/resource.h>

#include "platform/storage/DataFolder.h"
#include "platform/storage/SaveFile.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"

namespace coil {
namespace {

namespace fs = std::filesystem;

// No file can be written while this lives.
struct FullDisk {
    FullDisk() {
        getrlimit(RLIMIT_FSIZE, &roomy);
        const rlimit full{0, roomy.rlim_max};
        setrlimit(RLIMIT_FSIZE, &full);
    }
    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &roomy); }

    rlimit roomy{};
};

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
    EXPECT_THROW(DataFolder{folder.path}, Error);
    EXPECT_THROW(DataFolder{save / "inside-a-file"}, Error);
}

}  // namespace
}  // namespace coil
