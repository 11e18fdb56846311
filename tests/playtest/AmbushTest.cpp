/*
 * Plays a seeded game until the simulated player is about to go for one of five buttons, and lets
 * the antics loose on the game at that very moment. The same game must then complete one more
 * level without throwing. The rounds take the buttons in turn.
 */
#include "playtest/SoakTest.h"
#include "playtest/monkey/Antics.h"
#include "playtest/run/Playtest.h"

namespace coil::playtest {
namespace {

using LongAmbushTest = SoakTest;

// These panels are up for a second or two, so the monkey seldom meets them by chance.
TEST_F(LongAmbushTest, AnticsJustAsThePlayerReachesForARareButtonLeaveAGameThatGoesOn) {
    constexpr std::array kButtons{"SpinWheel", "AcceptPrize", "UpgradeSpeed", "BossVideo", "CleanMapVideo"};
    for (int round = 0; round < Rounds(kButtons.size()); ++round) {
        const std::string_view button = kButtons[round % kButtons.size()];
        // By default there are five rounds, one for each button. In a longer run with seed 1,
        // round 7 takes button 7 % 5 = 2, "UpgradeSpeed", with seed 1007, which drives both the
        // game and the antics.
        const std::uint64_t seed = Seed() * 1000 + round;
        SCOPED_TRACE(fmt::format("{} with seed {}", button, seed));
        const auto store = std::make_shared<MemoryStore>();
        store->table = {
            {"Level", 1}, {"TUTORIAL", 8}, {"COINS", 500}, {"eggInventory", 12}, {"FIRST_EGG_COLLECTED", 1}};
        Playtest playtest({.seed = seed, .device = DeviceKind::Android, .store = store},
                          {.fps = 30, .videos = true});
        while (playtest.Doing() != button) {
            // A button that never gets its turn ends the test here, at the tenth completed level,
            // instead of looping for good.
            ASSERT_LT(playtest.LevelsCompleted(), 10);
            playtest.PlayFrame();
        }

        EXPECT_NO_THROW({
            Antics(playtest, seed).KeepUp(10);
            for (const int levels = playtest.LevelsCompleted(); playtest.LevelsCompleted() == levels;) {
                playtest.PlayFrame();
            }
        });
    }
}

}  // namespace
}  // namespace coil::playtest
