/*
 * Checks when eggs drop, where they land and how the snake collects them, in small arenas
 * described by a piece of level text. Kills, elapsed time and direct calls to EggMetaController
 * make the eggs; the tests then wait for the landing before they look at positions or the
 * inventory.
 */
#include "economy/eggs/Egg.h"
#include "economy/eggs/EggMetaController.h"
#include "economy/eggs/EggUnlockedPopup.h"
#include "foundation/Layers.h"
#include "foundation/PopupManager.h"
#include "foundation/VectorExtensions.h"
#include "levels/EnemyLevelSetup.h"
#include "platform/physics/Physics.h"
#include "snake/Snake.h"
#include "support/ArenaTest.h"

namespace coil {
namespace {

using LevelEggTest = ArenaTest;

// Sixty enemies outlast the 33 kills of the longest test.
constexpr std::string_view kCrowd = R"("groups": [{"at": [6, 6], "count": 60}])";

TEST_F(LevelEggTest, TheFirstEggDropsByKillsAndTheLaterOnesByTime) {
    Enter(kCrowd);
    // The thirtieth kill drops the first egg. The next needs time, but still a kill to release it:
    // 44 seconds are too few, 45.5 are enough, and two kills then give one egg, not two.
    TheSetup().Kill(29);
    EXPECT_EQ(Count<Egg>(), 0u);
    TheSetup().Kill(1);
    EXPECT_EQ(Count<Egg>(), 1u);
    Seconds(44);
    TheSetup().Kill(1);
    EXPECT_EQ(Count<Egg>(), 1u);
    Seconds(1.5f);
    TheSetup().Kill(2);
    EXPECT_EQ(Count<Egg>(), 2u);

    Enter(kCrowd);
    // On the second visit one kill after 31 seconds is enough; the count of thirty does not start
    // again.
    Seconds(31);
    TheSetup().Kill(1);
    EXPECT_EQ(Count<Egg>(), 1u);
}

TEST_F(LevelEggTest, ALoopCollectsAnEggOnceAndTheFirstUnlocksTheBoard) {
    Enter(kCrowd);
    EggMetaController& controller = EggMetaController::Require();
    const int before = Prefs::GetInt("eggInventory");
    controller.SpawnEgg({});
    const Ref<Egg> egg = First<Egg>();
    // Asks for the egg right after it has spawned. It must refuse, as the egg is still there
    // afterwards and the board still locked.
    egg->GetEgg();
    Seconds(0.6f);
    EXPECT_FALSE(controller.ShowButton());
    EXPECT_FLOAT_EQ(egg->Owner().Scale().x, TheSnake().HeadScale());

    CloseLoop(egg->Owner().Position());
    EXPECT_FALSE(egg);
    // One egg is worth five in the inventory.
    EXPECT_EQ(Prefs::GetInt("eggInventory"), before + 5);
    EXPECT_TRUE(controller.ShowButton());
    Tap("EggUnlockedOkay");
    EXPECT_FALSE(PopupManager::instance->currentPopup);
}

TEST_F(LevelEggTest, AnEggLandsOnFreeGroundOrStaysWhereItIs) {
    Enter(R"("groups": [{"at": [9, 9]}], "things": [{"kind": "lava", "at": [-7, 0], "scale": 4}])");
    StandAt({4, -6});
    EggMetaController::Require().Get3Eggs();
    Seconds(0.6f);
    ASSERT_EQ(Count<Egg>(), 3u);
    for (const Ref<Egg> egg : World::FindAll<Egg>()) EXPECT_NEAR(egg->Owner().Position().y, 0, 0.01f);

    const Vec3 inLava{-7, 0, 0};
    // With lava all around, the egg finds no free ground. It stays exactly where it was dropped,
    // yet must still become active so that it can be collected.
    EggMetaController::Require().SpawnEgg(inLava);
    Seconds(1.1f);
    const Ref<Egg> stranded = World::FindAll<Egg>().back();
    EXPECT_EQ(stranded->Owner().Position(), inLava);
    EXPECT_TRUE(stranded->active);
}

// A head rides as high above the ground as it is large, and a boosted one higher than an egg looks down.
TEST_F(LevelEggTest, EggsDroppedAtABigHeadLandOnTheGround) {
    Enter(kCrowd);
    TheSnake().Owner().SetLocalScale(7);
    StandAt({0, -6});
    const int before = Prefs::GetInt("eggInventory");
    EggMetaController::Require().Get3Eggs();
    // Where a flyer was caught.
    EggMetaController::Require().SpawnEgg({-6, 7, 6});
    Seconds(1.1f);
    // So big a head takes some of them as soon as they are ready.
    const int taken = (Prefs::GetInt("eggInventory") - before) / 5;
    EXPECT_EQ(Count<Egg>() + taken, 4u);
    for (const Ref<Egg> egg : World::FindAll<Egg>()) EXPECT_NEAR(egg->Owner().Position().y, 0, 0.01f);
}

TEST_F(LevelEggTest, EggsStayOnTheSnakesSideOfAWall) {
    Enter(kCrowd);
    // Finds the near face of the wall with a ray from one unit above the origin, so the test holds
    // whatever the size of the arena.
    const float wall = Physics::Raycast({kUp, kForward}, Physics::kEndless, layers::kWall).value().point.z;
    StandAt({0, wall - 1});
    // Fifteen eggs dropped one unit from the wall, so that landing places toward it get their
    // chance.
    for (int i = 0; i < 5; ++i) EggMetaController::Require().Get3Eggs();
    Seconds(1.1f);
    for (const Ref<Egg> egg : World::FindAll<Egg>()) EXPECT_LT(egg->Owner().Position().z, wall);
}

}  // namespace
}  // namespace coil
