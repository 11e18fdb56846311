/*
 * Checks what a catch is worth and what remains of it, for stickmen, piggies, towers and props.
 * Loops are closed round the middle of the island, while a second group at (8, 8) stays out of
 * reach and keeps the level unfinished. Kills are stored by name, and entering a level again reads
 * them back. Other tests follow one object through the pool or into the next level, where its
 * price, colour and life have to be worked out afresh.
 */
#include "crowd/BreakableObjects.h"
#include "crowd/Human.h"
#include "crowd/StickmanColorConfigData.h"
#include "crowd/StickmanRagdoll.h"
#include "crowd/Tower.h"
#include "foundation/DataManager.h"
#include "levels/EnemyLevelSetup.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/ParticleEffect.h"
#include "platform/render/Renderer.h"
#include "snake/Snake.h"
#include "support/ArenaTest.h"

namespace coil {
namespace {

using EatableTest = ArenaTest;

// The three in the middle fit into one loop, and their fixed scale of 1 makes them worth one bone
// each.
constexpr std::string_view kTwoGroups =
    R"("groups": [{"at": [0, 0], "count": 3, "scale": 1}, {"at": [8, 8]}])";

TEST_F(EatableTest, ALoopEatsWhatIsInsideAndARestartDoesNotBringItBack) {
    Enter(kTwoGroups);
    CloseLoop({});
    EXPECT_EQ(Bones(), 3);
    EXPECT_EQ(TheSetup().ate, 3);
    // The default is 1, so reading 0 shows that the death was really stored. The key joins the
    // creature's name and the arena's.
    EXPECT_EQ(Prefs::GetInt("IsAlive_Stickman1_1Arena1", 1), 0);

    Enter(kTwoGroups);
    // Nothing has been eaten since the level was entered again. The 3 comes from the stored
    // deaths, and the nine humans left are the far group.
    EXPECT_EQ(TheSetup().ate, 3);
    EXPECT_EQ(Count<Human>(), 9u);
}

TEST_F(EatableTest, WorthGrowsWithSizeAndLevel) {
    struct Row {
        int level;
        float scale;
        int space, money;
    };
    // At level 1 money is 4 * space * space: a space of 2 gives 16 and 3 gives 36. At level 2 the
    // factor is 6, so 6 * 3 * 3 = 54. In the last row the product is too large for an int and
    // stops at its maximum instead of turning negative.
    for (const Row& row : {Row{1, 1, 1, 4},
                           {1, 1.5f, 2, 16},
                           {1, 2, 2, 16},
                           {1, 2.2f, 3, 36},
                           {2, 1.5f, 3, 54},
                           {900'000, 1, 351, std::numeric_limits<int>::max()}}) {
        Enter(fmt::format(R"("groups": [{{"at": [0, 0], "count": 1, "scale": {}}}])", row.scale), row.level);
        EXPECT_EQ(First<Eatable>()->space, row.space) << row.level << " " << row.scale;
        EXPECT_EQ(First<Eatable>()->money, row.money) << row.level << " " << row.scale;
    }
}

TEST_F(EatableTest, ColoursGoBySizeAndShiftWithEachLevel) {
    const auto worn = [&](int level, float size) {
        Enter(kTwoGroups, level);
        const StickmanColorConfigData& table = *content->stickmanColors;
        using Entry = StickmanColorConfigData::StickmanColorConfig;
        // Looks the material up in the table and returns its index. A material that is not there
        // gives the length of the table, which no check expects.
        return std::ranges::find(table.config, table.GetMaterial(size), &Entry::mat) - table.config.begin();
    };
    // Size 1.5 has index 1 at level 1, and each level adds one: level 3 gives 3, and level 5 would
    // give 5, which wraps round to 0.
    EXPECT_EQ(worn(1, 1), 0);
    EXPECT_EQ(worn(1, 1.5f), 1);
    EXPECT_EQ(worn(3, 1.5f), 3);
    EXPECT_EQ(worn(5, 1.5f), 0);
    EXPECT_EQ(First<Human>()->eatable->fx->startColor, First<Human>()->_meshRenderer->material->color);
}

TEST_F(EatableTest, APiggyPaysCoinsOnceAndNoBones) {
    Enter(R"("groups": [{"of": "Piggy", "at": [0, 0], "count": 1}, {"at": [8, 8]}])");
    const Ref<Eatable> piggy = TheSetup().Owner().GetInChildren<Eatable>();
    // Read before the catch, while the piggy is still in play.
    const int worth = piggy->money;
    CloseLoop({});
    // A second death of the same piggy, which must neither pay nor count again.
    piggy->Die();
    Seconds(4);
    EXPECT_GT(worth, 1);
    EXPECT_EQ(Coins(), worth);
    EXPECT_EQ(Bones(), 0);
    EXPECT_EQ(TheSetup().ate, 1);
}

TEST_F(EatableTest, CreaturesFromThePoolStartAsNew) {
    Enter(R"("groups": [{"at": [0, 0], "count": 1}])");
    const Ref<Eatable> eatable = First<Eatable>();
    // Spoils one field on purpose, to see that the pool does not hand it on.
    eatable->dynamicSpace = false;
    TheSetup().CleanMap();
    Advance();

    // The same object has to come back, or the checks below would pass on a fresh one.
    ASSERT_EQ(First<Eatable>(), eatable);
    EXPECT_EQ(eatable->space, 1);
    EXPECT_EQ(eatable->life, 1);
    EXPECT_TRUE(eatable->isAlive.Get());
    // The effect has to hang on its creature again, ready for the next death.
    EXPECT_EQ(eatable->fx->Owner().Parent().Get(), &eatable->Owner());
}

TEST_F(EatableTest, LavaKillsForNothingButTheKillCounts) {
    Enter(
        R"("groups": [{"at": [0, 0], "count": 1}], "things": [{"kind": "lava", "at": [0, 4], "scale": 2}])");
    // The snake frightens the stickman from behind, so that it runs into the lava at z = 4.
    StandAt({0, -4});
    ASSERT_TRUE(Until([&] { return TheSetup().ate == 1; }));
    // Leaves time for a late payment, which would otherwise go unnoticed.
    Seconds(3);
    EXPECT_EQ(Bones(), 0);
    EXPECT_EQ(Coins(), 0);
}

TEST_F(EatableTest, ATowerTakesOneBiteALoopAndFallsIntoRagdolls) {
    Enter(R"("groups": [{"at": [8, 8]}], "things": [{"kind": "tower", "at": [0, 0]}])");
    CloseLoop({});
    // Follows the first loop at once and has no effect. After the 0.3 seconds below the tower can
    // be bitten again, and that bite fells it.
    CloseLoop({});
    ASSERT_EQ(Count<Tower>(), 1u);
    Seconds(0.3f);
    CloseLoop({});
    EXPECT_EQ(Count<Tower>(), 0u);
    ASSERT_EQ(Count<StickmanRagdoll>(), 3u);

    const Ref<RigidBody> torso = First<StickmanRagdoll>()->bodies.front();
    const float thrownFrom = torso->Position().y;
    Seconds(0.2f);
    // The bodies are thrown upwards first. They are gone 1.5 seconds after the fall.
    EXPECT_GT(torso->Position().y, thrownFrom);
    Seconds(1.3f);
    EXPECT_EQ(Count<StickmanRagdoll>(), 0u);
}

TEST_F(EatableTest, ATowerLoadedAheadIsPricedCountedAndColouredByItsOwnLevel) {
    // Stored before the level exists, under the arena of level 2, so the tower named Fallen counts
    // as eaten there and not in level 1.
    Store("IsAlive_FallenArena2", 0);
    Enter(R"("groups": [{"at": [8, 8]}],
             "things": [{"kind": "tower", "at": [0, 5]}, {"kind": "tower", "name": "Fallen", "at": [5, 0]}])");
    // Level 2 was built while level 1 was being played. Numbers taken from the level in play at
    // that time would be those of level 1.
    Advance();
    EXPECT_EQ(TheSetup().ate, 1);
    const Eatable& tower = *First<Tower>()->Owner().GetInParents<Eatable>();
    EXPECT_EQ(tower.money, 3 * tower.space * 3 * 3);
    EXPECT_EQ(First<TowerHuman>()->_meshRenderer->material,
              DataManager::Require().StickmanColorConfig()->GetMaterial(1));
}

TEST_F(EatableTest, APropFliesApartLandsAndIsGoneAlsoInALargeLevel) {
    Enter(R"("groups": [{"at": [8, 8]}], "things": [{"kind": "prop", "look": "crate", "at": [0, 0]}])", 30);
    const Ref<RigidBody> piece = First<BreakableObjects>()->rbds.front();
    const Vec3 whole = piece->Position();
    CloseLoop({});
    Seconds(1);
    EXPECT_GT(Distance(piece->Position(), whole), 0.3f);
    Seconds(1);
    for (const Ref<RigidBody> each : First<BreakableObjects>()->rbds) {
        // A piece that lies on the ground has its middle no higher than half its own height. Using
        // its scale keeps the check good in a large level.
        EXPECT_LT(each->Position().y, 0.5f * each->Owner().Scale().y);
    }
    Seconds(3);
    EXPECT_FALSE(piece);
    // A prop is scenery to the count: breaking it brings the level no nearer to its end.
    EXPECT_EQ(TheSetup().ate, 0);
}

}  // namespace
}  // namespace coil
