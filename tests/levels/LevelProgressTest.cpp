/*
 * Plays levels by killing set numbers of stickmen and checks when the way out opens, what level
 * events do, and what the level pays. Many tests then restart the game and repeat their checks,
 * because progress has to come back from the store and not just live in memory. Kills raise the
 * eaten count, its ratio to the goal decides on completion, and a delivery of bones triggers the
 * events that are due.
 */
#include <numeric>

#include "crowd/Eatable.h"
#include "foundation/BrenmarPooledPrefab.h"
#include "levels/EnvironmentColor.h"
#include "levels/LevelEvent.h"
#include "snake/SnakeSize.h"
#include "support/LevelTest.h"

namespace coil {
namespace {

class LevelProgressTest : public LevelTest {
protected:
    bool WayOutIsOpen() const { return TheSetup().nextLevelPrefab->IsActive(); }
    // Waits until the belly is empty, then a little longer so that what the delivery sets off can
    // happen. A failed assertion leaves this helper but not the test that called it.
    void Deliver() {
        StandIn(*TheLevel().deliver);
        ASSERT_TRUE(Until([&] { return Bones() == 0; }));
        Seconds(0.3f);
    }
};

TEST_F(LevelProgressTest, CompletesAtFourFifthsAndAgainAfterARestart) {
    LaunchAtLevel(kMeadow);
    int completions = 0;
    TheSetup().onLevelComplete.Register([&] { ++completions; });
    // The level holds 72, and four fifths of that are 57.6, so 57 kills fall short and the 58th
    // completes it.
    TheSetup().Kill(57);
    EXPECT_FALSE(WayOutIsOpen());
    TheSetup().Kill(1);
    EXPECT_TRUE(WayOutIsOpen());

    // With the goal at 77, 58 kills are a share of 0.75 and 64 are 0.83. The target is crossed a
    // second time, yet completion may be announced just once.
    TheSetup().aditionalStickmans += 5;
    TheSetup().Kill(6);
    EXPECT_EQ(completions, 1);

    Frames(1);
    KillAndRelaunch();
    EXPECT_EQ(TheSetup().ate, 64);
    EXPECT_EQ(TheSetup().Owner().AllInChildren<Eatable>().size(), 8u);
    EXPECT_TRUE(WayOutIsOpen());
}

TEST_F(LevelProgressTest, AGateOpensAtTheNextDeliveryAndStaysOpen) {
    LaunchAtLevel(kOrchard);
    const auto gateStands = [&] { return TheLevel().levelEvents[0]->ObjectsToHide[0]->IsActive(); };
    TheSetup().Kill(25);
    Deliver();
    EXPECT_TRUE(gateStands());

    // Leaving the delivery zone makes the next delivery a separate one. The kills in between reach
    // the event's share, but that alone must not open the gate.
    StepOut();
    TheSetup().Kill(5);
    Seconds(0.5f);
    EXPECT_TRUE(gateStands());
    Deliver();
    EXPECT_FALSE(gateStands());
    EXPECT_TRUE(CameraFollow::Require().tutorial);
    EXPECT_EQ(Prefs::GetInt("Event_0Orchard2", 0), 1);

    KillAndRelaunch();
    EXPECT_FALSE(gateStands());
    EXPECT_FALSE(CameraFollow::Require().tutorial);
    EXPECT_EQ(Reports("Event:2:0.35"), 1);

    // Moves on by one less than the number of levels. The gate there has to stand, although the
    // event stored for the earlier level has fired.
    LaunchAtLevel(kOrchard + static_cast<int>(Loader().levels.size()) - 1);
    EXPECT_TRUE(gateStands());
}

TEST_F(LevelProgressTest, ReinforcementsRaiseTheGoalAlsoAfterARestart) {
    LaunchAtLevel(kBlossom);
    TheSetup().Kill(30);
    Deliver();
    TheSetup().Kill(20);
    Frames(1);
    EXPECT_FLOAT_EQ(TheSetup().GetRatio(), 50.0f / 76);
    EXPECT_FALSE(WayOutIsOpen());

    KillAndRelaunch();
    EXPECT_FLOAT_EQ(TheSetup().GetRatio(), 50.0f / 76);
    EXPECT_FALSE(WayOutIsOpen());
}

TEST_F(LevelProgressTest, ARestartJudgesTheLevelByItsWholeGoal) {
    Store("Event_0Blossom13", 1);
    LaunchAtLevel(kBlossom);
    const int pooled = static_cast<int>(TheSetup().levelConfig.size());
    // Enough of the layout alone, but not with the reinforcements.
    const auto eatUpTo = [&](float share) {
        // The eaten count is read again before each death, so the killing stops as soon as it
        // reaches the share of the pooled eatables.
        for (const Ref<Eatable> eatable : TheSetup().Owner().AllInChildren<Eatable>()) {
            if (TheSetup().ate < share * pooled && eatable->Owner().Get<BrenmarPooledPrefab>()) {
                eatable->Die();
            }
        }
        Frames(1);
        KillAndRelaunch();
    };
    eatUpTo(TheLevel().levelEvents[1]->percentage);
    EXPECT_FALSE(TheLevel().levelEvents[1]->Reached());
    eatUpTo(TheSetup().completeTarget);
    EXPECT_FALSE(WayOutIsOpen());
}

TEST_F(LevelProgressTest, TheFirstLevelCanBeCompletedWhateverTheBellyHasStored) {
    for (const int bones : {-1, 1'000'000}) {
        store = std::make_shared<MemoryStore>();
        Launch();
        TheSetup().Kill(4);
        Frames(1);
        Store("SnakeBonesQuantity", bones);
        KillAndRelaunch();
        // Kills wait for CanEat, so a stored bone count that blocked eating for good would let the
        // wait run out and fail.
        EXPECT_TRUE(Until([&] {
            if (TheSnake().CanEat()) TheSetup().Kill(1);
            return WayOutIsOpen();
        })) << bones;
    }
}

TEST_F(LevelProgressTest, TheFirstLevelsBonesPayForAnUpgradeAfterARestartOnTheSecond) {
    LaunchAtLevel(0);
    TheSetup().Kill(8);
    Frames(1);
    LaunchAtLevel(1);
    const std::vector<int>& bones = TheSnake().snakeBelly->bones;
    EXPECT_GE(std::reduce(bones.begin(), bones.end()), 15);
}

TEST_F(LevelProgressTest, CleaningTheMapPaysWhatWasOfferedInCoins) {
    LaunchAtLevel(kMeadow);
    TheSetup().CalculateReward();
    // Copied before the cleaning, so the comparison does not depend on what that does to the
    // field.
    const int offered = TheSetup().leftReward;
    TheSetup().CleanMap();
    Seconds(6);
    EXPECT_GT(offered, 72);
    EXPECT_EQ(Coins(), offered);
    EXPECT_EQ(Bones(), 0);
}

TEST_F(LevelProgressTest, TheRewardSaturates) {
    LaunchAtLevel(100'001);
    TheSetup().CalculateReward();
    EXPECT_EQ(TheSetup().leftReward, std::numeric_limits<int>::max());
}

TEST(EnvironmentColorTest, ChangesEverySecondLevelAndGoesRound) {
    const EnvironmentColorConfigData table{{{}, {}, {}}};
    std::vector<std::ptrdiff_t> entries;
    // The results match (level - 1) / 2 modulo 3 in whole numbers: level 5 gives 2, level 7 gives
    // 3 and so wraps to 0, and level 0 stays on the first entry.
    for (int level = 0; level <= 7; ++level) {
        entries.push_back(&table.GetMaterial(level) - table.environmentMaterials.data());
    }
    EXPECT_EQ(entries, (std::vector<std::ptrdiff_t>{0, 0, 0, 1, 1, 2, 2, 0}));
}

}  // namespace
}  // namespace coil
