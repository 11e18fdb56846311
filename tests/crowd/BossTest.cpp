/*
 * Plays small boss levels and checks how a boss takes a hit, what it leaves behind and how the
 * level counts it. Hits come from a closed loop or from a direct call to Damage, and after a hit a
 * boss cannot be hurt again until it has landed. The tests therefore wait between hits. Places are
 * compared in the level's own space, so the same numbers hold at any scale.
 */
#include "crowd/DividingBoss.h"
#include "crowd/JumpingBoss.h"
#include "crowd/SnowmanPart.h"
#include "levels/EnemyLevelSetup.h"
#include "levels/LevelLoaderAsync.h"
#include "levels/LevelStructure.h"
#include "support/ArenaTest.h"

namespace coil {
namespace {

constexpr std::string_view kDividing = R"("complete": 1, "things": [{"kind": "dividingBoss", "at": [3, 0]}])";
constexpr std::string_view kJumping =
    R"("complete": 1, "things": [{"kind": "jumpingBoss", "at": [0, 0], "targets": [[-6, 4], [6, 4]]}])";

class BossTest : public ArenaTest {
protected:
    Vec3 PlaceOf(const Boss& boss) const { return TheLevel().Owner().ToLocal(boss.Owner().Position()); }

    static void HitAll() {
        for (const Ref<Boss> boss : World::FindAll<Boss>()) boss->Damage();
    }
};

TEST_F(BossTest, TheDividingBossSplitsIntoFasterCopiesUntilNoneIsLeft) {
    Enter(kDividing);
    // One boss splits into two and those into four, so 1 + 2 + 4 = 7 hits finish the level.
    EXPECT_EQ(TheSetup().forceGoal, 7);
    const float firstSpeed = First<Boss>()->currentSpeed;
    CloseLoop(First<Boss>()->Owner().Position());
    // The loop has already bitten the first boss, so these hits fall on its two copies while they
    // are in the air.
    HitAll();
    EXPECT_EQ(TheSetup().ate, 1) << "copies that have not landed cannot be hit";
    EXPECT_EQ(First<Boss>()->currentSpeed, firstSpeed + 1);

    // The second's wait lets the copies land. Hitting two leaves four, and hitting the four leaves
    // none.
    for (const size_t generation : {2, 4}) {
        Seconds(1);
        EXPECT_EQ(Count<Boss>(), generation);
        HitAll();
    }
    Frames(1);
    EXPECT_EQ(Count<Boss>(), 0u);
    EXPECT_EQ(TheSetup().GetRatio(), 1);
}

TEST_F(BossTest, DividingBossesKeepRoamingTheIslandAtAnySize) {
    for (const int level : {1, 30}) {
        // Whole-number division: level 1 stores 4 / 3 = 1 and level 30 stores 120 / 3 = 40, so the
        // snake grows along with the island.
        Store("LENGTH_Length", level * 4 / 3);
        Enter(kDividing, level);
        // Two rounds of hits turn one boss into four. A third round would end them, so the long
        // roam starts here.
        for (int split = 0; split < 2; ++split) {
            Seconds(20);
            HitAll();
        }
        Seconds(120);
        ASSERT_EQ(Count<Boss>(), 4u);
        for (const Ref<Boss> boss : World::FindAll<Boss>()) {
            const Vec3 before = PlaceOf(*boss);
            EXPECT_NEAR(before.y, 0, 0.1f);
            EXPECT_TRUE(Until([&] { return Distance(PlaceOf(*boss), before) > 1; }));
        }
    }
}

TEST_F(BossTest, ADividingBossThatFallsOffIsCountedToTheLast) {
    Enter(kDividing);
    // Far outside the island. One fall has to count for the boss and for the copies it never made,
    // 7 in all, or the level could not be finished.
    First<Boss>()->Owner().SetPosition({100, 0, 0});
    EXPECT_TRUE(Until([&] { return TheSetup().ate == 7; }));
}

TEST_F(BossTest, TheJumpingBossShedsAPartAndLeapsToTheFarthestTarget) {
    Enter(kJumping, 8);
    const Ref<JumpingBoss> boss = First<JumpingBoss>();
    EXPECT_EQ(TheSetup().forceGoal, 4);
    // The first two are equally far, and the later one wins.
    for (const float x : {6, -6, 6, -6}) {
        // The loop and the call to Damage that follows it cost one part between them, so the count
        // is taken before both.
        const size_t parts = Count<SnowmanPart>();
        CloseLoop(boss->Owner().Position());
        boss->Damage();
        ASSERT_TRUE(Until([&] { return boss->canEat; }));
        EXPECT_EQ(Count<SnowmanPart>(), parts - 1);
        // From the middle both targets are about 7.2 away. Once the boss stands at x = 6 the other
        // is 12 away, so it goes from side to side.
        EXPECT_LT(Distance(PlaceOf(*boss), {x, 0, 4}), 0.1f);
    }
    EXPECT_EQ(TheSetup().ate, 4);
}

TEST_F(BossTest, TheJumpingBossWaitsUnseenInALevelLoadedAhead) {
    Enter(kJumping);
    LevelLoaderAsync::Require().LoadNextLevel();
    Seconds(0.5f);
    // Four parts are those of a single boss, although the next level is loaded by now.
    EXPECT_EQ(Count<SnowmanPart>(), 4u);

    Advance();
    Seconds(1);
    const Ref<JumpingBoss> boss = First<JumpingBoss>();
    const Vec3 top = boss->Owner().ToLocal(boss->enemyParts.back()->Owner().Position());
    EXPECT_LT(Distance(top, kUp * 4.3f), 0.3f);
    boss->Damage();
    ASSERT_TRUE(Until([&] { return boss->canEat; }));
    // Either target will do, so the sign of x is dropped.
    EXPECT_NEAR(std::abs(PlaceOf(*boss).x), 6, 0.1f);
}

}  // namespace
}  // namespace coil
