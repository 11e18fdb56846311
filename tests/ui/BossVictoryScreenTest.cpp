/*
 * Beats the boss and checks what each way off the victory screen pays and when the way to the next
 * level opens. Payment is read as the level of every upgrade option and the number of chests held.
 */
#include "economy/chests/ChestManager.h"
#include "economy/upgrades/UpgradeConfigData.h"
#include "levels/EnemyLevelSetup.h"
#include "levels/LevelStructure.h"
#include "services/ABTestManager.h"
#include "support/GameTest.h"
#include "ui/screens/BossVictoryScreen.h"
#include "ui/screens/InGameScreen.h"

namespace coil {
namespace {

using ChestGroup = ABTestManager::ChestFeatureTest;

class BossVictoryScreenTest : public GameTest {
protected:
    static constexpr int kBossLevel = 4;

    void BeatTheBoss(ChestGroup group) {
        // One test calls this several times on the same store, so earlier pay has to go, and the
        // tutorial mark with it. The group is set after the launch, when its manager exists, and
        // before the screen appears.
        store->table.clear();
        SkipTutorial();
        LaunchAtLevel(kBossLevel);
        ABTestManager::Require().chestFeatureGroup = group;
        BrenmarController::instance->KillBoss();
    }

    static void ExpectPaid(int levels, size_t chests) {
        for (const auto& option : ABTestManager::Require().GetUpgradeOptions()) {
            EXPECT_EQ(option->GetLevel(), levels) << option->name;
        }
        EXPECT_EQ(World::FindFirst<ChestManager>()->chestInventory.chests.size(), chests);
    }

    bool WayOnIsOpen() const { return TheLevel().enemyLevelSetup->nextLevelPrefab->IsActive(); }
};

TEST_F(BossVictoryScreenTest, EveryWayOffResumesPlayPaysAndThenOpensTheWayOn) {
    const struct {
        ChestGroup group;
        bool video;
        int levels;
        size_t chests;
    } ways[] = {{ChestGroup::Control, false, 1, 0},
                {ChestGroup::Control, true, 2, 0},
                {ChestGroup::Chest2Min, false, 1, 1},
                {ChestGroup::Chest2Min, true, 2, 0}};
    for (const auto& way : ways) {
        SCOPED_TRACE(&way - ways);
        BeatTheBoss(way.group);
        Tap(way.video ? "BossVideo" : "BossClaim");
        if (way.video) WatchVideo();
        EXPECT_EQ(BrenmarController::instance->currentScreen, InGameScreen::instance);
        // Pay comes in two steps: by 0.3 seconds one level and any chest, by 0.5 the video's
        // second level and the open way. In the chest group, the video brings that level in place
        // of the chest.
        Seconds(0.3f);
        ExpectPaid(1, way.chests);
        EXPECT_FALSE(WayOnIsOpen());
        Seconds(0.2f);
        ExpectPaid(way.levels, way.chests);
        EXPECT_TRUE(WayOnIsOpen());
    }
}

TEST_F(BossVictoryScreenTest, EachShowingPaysOnce) {
    BeatTheBoss(ChestGroup::Chest2Min);
    BossVictoryScreen& screen = *BossVictoryScreen::instance;
    for (int showing = 1; showing <= 2; ++showing) {
        // Every way off is tried in one showing, some twice, yet the totals grow by one level and
        // one chest each time round.
        screen.TryToLevelUp();
        screen.ContinueReward();
        screen.ContinueReward();
        screen.ContinueLevelUp();
        WatchVideo();
        Seconds(1);
        ExpectPaid(showing, showing);
        BrenmarController::instance->KillBoss();
    }
}

TEST_F(BossVictoryScreenTest, ASkippedVideoLeavesTheOfferStanding) {
    BeatTheBoss(ChestGroup::Control);
    Tap("BossVideo");
    Tap("SkipVideo");
    Seconds(1);
    // A skipped video pays nothing, and the claim button still has to work after it.
    ExpectPaid(0, 0);
    Tap("BossClaim");
    Seconds(1);
    ExpectPaid(1, 0);
}

}  // namespace
}  // namespace coil
