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

struct PrefsTest : EngineTest {
    EngineSetup MakeSetup() override { return {.store = std::make_shared<SaveFile>(data.Path())}; }
    void Restart() {
        engine.reset();
        SetUp();
    }
    bool Logged(std::string_view text) const {
        return std::ranges::any_of(logLines,
                                   [&](const std::string& line) { return line.find(text) != line.npos; });
    }

    TempFolder folder;
    DataFolder data{folder.path};
    fs::path save = folder.path / "save.db";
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

TEST_F(PrefsTest, AWriteThatFailsIsReportedAndTriedAgain) {
    rlimit roomy{};
    getrlimit(RLIMIT_FSIZE, &roomy);
    const rlimit full{0, roomy.rlim_max};
    setrlimit(RLIMIT_FSIZE, &full);
    Prefs::SetInt("COINS", 10);
    Seconds(2);
    setrlimit(RLIMIT_FSIZE, &roomy);
    EXPECT_TRUE(Logged("not being saved"));
    EXPECT_EQ(Prefs::GetInt("COINS"), 10);

    Seconds(2);
    Restart();
    EXPECT_EQ(Prefs::GetInt("COINS"), 10);
}

TEST_F(PrefsTest, AFolderThatIsInUseOrCannotBeWrittenIsRefused) {
    EXPECT_THROW(DataFolder{folder.path}, Error);
    EXPECT_THROW(DataFolder{save / "inside-a-file"}, Error);
}

}  // namespace
}  // namespace coil
