/*
 * Puts one creature at a time on a small island and watches how it flees, flies, hops or digs, and
 * above all when it can be caught. The state of its collider stands for that in most of the tests.
 * Several tests go on to the next level, because creatures come from a pool and must not bring old
 * state along. Time moves on just when a test asks for it, so each wait is part of what is
 * checked.
 */
#include "crowd/FlyingHuman.h"
#include "crowd/Human.h"
#include "crowd/MinerHuman.h"
#include "crowd/SnowMan.h"
#include "crowd/SnowmanPart.h"
#include "economy/rewards/ExtraCashData.h"
#include "foundation/VectorExtensions.h"
#include "levels/EnemyLevelSetup.h"
#include "levels/LevelEvent.h"
#include "levels/LevelStructure.h"
#include "levels/MinerManager.h"
#include "platform/physics/Collider.h"
#include "platform/render/FigureRenderer.h"
#include "platform/ui/Graphics.h"
#include "support/ArenaTest.h"
#include "ui/screens/InGameScreen.h"

namespace coil {
namespace {

// Far enough from the middle that a creature there gives up its flight and goes home.
constexpr Vec2 kCamp{0, -17};

class CreatureTest : public ArenaTest {
protected:
    template <class Kind>
    Ref<Kind> Meet(std::string_view id, int level = 1) {
        // A single creature in the middle, so First finds the one that was asked for. The doubled
        // braces are how fmt writes a plain brace.
        Enter(fmt::format(R"("groups": [{{"of": "{}", "at": [0, 0], "count": 1}}])", id), level);
        return First<Kind>();
    }

    // The crowd stands off at (10, 10), so a loop round the middle catches just the thing that the
    // event brings.
    void EnterWithEvent(std::string_view thing, int level = 1) {
        Enter(fmt::format(R"("groups": [{{"at": [10, 10]}}],
                             "events": [{{"share": 0.1, "text": "Look!", "icon": "star", "things": [{}]}}])",
                          thing),
              level);
    }
    void FireEvent() {
        // Runs the event directly, without first eating the share of the crowd that it asks for.
        TheLevel().levelEvents.front()->ExecuteEvent();
        Frames(1);
    }
    // Not counting the next level's, which stand there from the moment it is loaded.
    size_t SnowmanPartsHere() const {
        return std::ranges::count_if(World::FindAll<SnowmanPart>(), [&](const Ref<SnowmanPart> part) {
            return &part->Owner().Root() == &TheLevel().Owner();
        });
    }
};

TEST_F(CreatureTest, AStickmanFleesStopsOutOfRangeAndWalksHome) {
    const Ref<Human> human = Meet<Human>("Stickman");
    const Vec3 home = human->Owner().Position();
    // The snake stands on the negative side of z, so flight leads towards positive z.
    StandAt({0, -4});
    Seconds(2);
    EXPECT_GT(human->Owner().Position().z, 1.5f);
    EXPECT_EQ(human->_shaderAnimator->CurrentClip(), "Running");

    StandAt({12, -12});
    Seconds(1);
    // Out of range but not at the camp: the stickman stops where it is and does not yet walk home.
    EXPECT_EQ(human->CurrentEnemyState(), Enemy::EnemyState::Idle);
    EXPECT_EQ(human->_shaderAnimator->CurrentClip(), "Idle");

    // Straight from flight, so that it still has its speed.
    StandAt({0, -2});
    Seconds(1);
    StandAt(kCamp);
    Seconds(0.5f);
    // The collider is off on the way home and comes back on arrival, so its return marks the end
    // of the walk.
    EXPECT_FALSE(human->_collider->IsEnabled());
    ASSERT_TRUE(Until([&] { return human->_collider->IsEnabled(); }, 4));
    EXPECT_LT(Distance(human->Owner().Position(), home), 0.05f);
}

TEST_F(CreatureTest, AnAdditionalStickmanRaisesTheGoalOnce) {
    // The key has to be spelled this way. The level reader refuses "additional" as an unknown
    // field.
    constexpr std::string_view kLatecomer = R"({"kind": "stickman", "aditional": true, "at": [0, 0]})";
    EnterWithEvent(kLatecomer);
    EXPECT_EQ(TheSetup().aditionalStickmans, 0);
    FireEvent();
    // Start is called once more by hand, and the goal must not go up a second time.
    TheSetup().additional.at(0)->Owner().Get<Human>()->Start();
    EXPECT_EQ(TheSetup().aditionalStickmans, 1);
    CloseLoop({});
    EXPECT_TRUE(TheSetup().additional.empty());

    EnterWithEvent(kLatecomer);
    // The level is entered again with the latecomer already eaten: one kill out of ten, the nine
    // of the group and itself. It must not be listed as still to come.
    EXPECT_FLOAT_EQ(TheSetup().GetRatio(), 0.1f);
    EXPECT_TRUE(TheSetup().additional.empty());
}

TEST_F(CreatureTest, AFlyerIsOutOfReachUntilItsFuelRunsOut) {
    const Ref<FlyingHuman> flyer = Meet<FlyingHuman>("Flyer");
    StandAt({0, -6});
    Seconds(2.5f);
    EXPECT_GT(flyer->Owner().Position().y, 2);
    // It flies towards the snake, which stands at z = -6, where a stickman would run away.
    EXPECT_LT(flyer->Owner().Position().z, -0.5f);
    CloseLoop(flyer->Owner().Position());
    EXPECT_EQ(Bones(), 0);

    // With the 2.5 seconds above this makes about 8, enough to burn the fuel and come down. It can
    // be caught for a short while, and 1.5 seconds later it is out of reach again.
    Seconds(5.5f);
    EXPECT_NEAR(flyer->Owner().Position().y, 0, 0.1f);
    EXPECT_TRUE(flyer->_collider->IsEnabled());
    Seconds(1.5f);
    EXPECT_FALSE(flyer->_collider->IsEnabled());
}

TEST_F(CreatureTest, AFlightDoesNotCarryOnIntoTheNextLevel) {
    const Ref<FlyingHuman> flyer = Meet<FlyingHuman>("Flyer");
    // Enough fuel to keep it in the air while the levels change.
    flyer->currentFuel = 100;
    StandAt({0, -6});
    Seconds(1);
    // The next level takes another flyer from the pool while this one is still out, and the level after
    // takes this one.
    Advance();
    Advance();
    Seconds(1);
    // Makes sure that this very flyer has been handed out again. With another one, the checks
    // below would say nothing about left-over state.
    ASSERT_EQ(&flyer->Owner().Root(), &TheLevel().Owner());
    EXPECT_EQ(flyer->currentFuel, flyer->fuel);
    EXPECT_TRUE(flyer->_collider->IsEnabled());
    EXPECT_LT(Distance(flyer->Owner().Position(), TheLevel().Owner().Position()), 0.1f);
}

TEST_F(CreatureTest, ASnowmanLosesABallAndHopsAtEachBiteAndIsWholeInTheNextLevel) {
    const Ref<SnowMan> snowman = Meet<SnowMan>("Snowman");
    // Three balls: the first two bites leave 2 and then 1, and the third, after the loop, finishes
    // it. The place is read anew each time because the snowman hops more than 2 away.
    for (const size_t left : {2, 1}) {
        const Vec3 before = snowman->Owner().Position();
        CloseLoop(before);
        EXPECT_EQ(Count<SnowmanPart>(), left);
        Seconds(1.2f);
        EXPECT_GT(Distance(snowman->Owner().Position(), before), 2);
    }
    CloseLoop(snowman->Owner().Position());
    EXPECT_EQ(SnowmanPartsHere(), 0u);
    // The two earlier bites paid nothing. The bone comes with the last one.
    EXPECT_EQ(Bones(), 1);

    Advance();
    Seconds(1);
    ASSERT_EQ(Count<SnowmanPart>(), 3u);
    EXPECT_TRUE(snowman->_collider->IsEnabled());
    const Vec3 head = snowman->Owner().ToLocal(snowman->snowmanParts.back()->Owner().Position());
    EXPECT_LT(Distance(head, kUp * 1.77f), 0.1f);
}

TEST_F(CreatureTest, ASnowmanWithNoRoomToHopStaysOnTheIsland) {
    const Ref<SnowMan> snowman = Meet<SnowMan>("Snowman");
    // Longer than the island, so no hop of that length can end on land.
    snowman->jumpDistance = 100;
    CloseLoop({});
    ASSERT_TRUE(Until([&] { return snowman->_collider->IsEnabled(); }));
    EXPECT_LT(Length(snowman->Owner().Position()), 1);
}

TEST_F(CreatureTest, ASnowmanTakesItsBallsAlongWhenItLeaves) {
    Meet<SnowMan>("Snowman");
    Advance();
    // Three balls are one snowman's worth, so those of the level left behind are gone.
    EXPECT_EQ(Count<SnowmanPart>(), 3u);
    TheSetup().CleanMap();
    Frames(1);
    EXPECT_EQ(SnowmanPartsHere(), 0u);

    // Enters again the level that was just cleaned, where no balls may be left standing.
    Meet<SnowMan>("Snowman", 2);
    EXPECT_EQ(SnowmanPartsHere(), 0u);
}

TEST_F(CreatureTest, AMinerDigsComesUpAndCanOnlyThenBeCaught) {
    // Level 30 is much larger, so depth is measured in the miner's own scale and not in fixed
    // units.
    for (const int level : {1, 30}) {
        EnterWithEvent(R"({"kind": "miner", "at": [0, 0]})", level);
        FireEvent();
        const Ref<MinerHuman> miner = First<MinerHuman>();
        const Object& object = miner->Owner();
        EXPECT_FLOAT_EQ(object.Scale().x, TheLevel().Owner().Scale().x);
        Seconds(2);
        EXPECT_LT(object.Position().y, -object.Scale().x);
        EXPECT_FALSE(object.Get<Collider>()->IsEnabled());

        Seconds(miner->downTime);
        EXPECT_NEAR(object.Position().y, 0, 0.1f);
        CloseLoop(object.Position());
        // The reference turns false once the object it points to is gone.
        EXPECT_FALSE(miner);
        EXPECT_EQ(InGameScreen::instance->feedbackText->GetText(), "MINER COLLECTED!");
    }
}

TEST_F(CreatureTest, TheMinerSpawnerIsDormantButWorks) {
    Meet<Human>("Stickman");
    const Ref<MinerManager> spawner = First<MinerManager>();
    spawner->TrySpawnMiner();
    // The spawner starts switched off, and a call does nothing until enabled is set.
    EXPECT_EQ(Count<MinerHuman>(), 0u);

    spawner->enabled = true;
    spawner->TrySpawnMiner();
    // The second call finds a miner already out and must not add another.
    spawner->TrySpawnMiner();
    Frames(2);
    ASSERT_EQ(Count<MinerHuman>(), 1u);
    EXPECT_EQ(spawner->nextMiner, 4);
    First<MinerHuman>()->Owner().Get<Eatable>()->Die();
    // Coins take time to arrive, so the count is read after a wait.
    Seconds(4);
    EXPECT_EQ(Coins(), content->cash->GetQuantity(1));
}

}  // namespace
}  // namespace coil
