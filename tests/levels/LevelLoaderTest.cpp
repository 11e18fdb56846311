/*
 * Covers how levels are chosen, loaded ahead, crossed into and completed. The loader picks a scene
 * from the stored level number and the platform's list, places the next level beyond the current
 * one while that is still being played, and makes it current when the snake crosses. Most tests
 * launch at a stored level, act on its crowd or its way out, and then check which level is current
 * and what state it arrived in.
 */
#include "crowd/Boss.h"
#include "crowd/Eatable.h"
#include "crowd/FlyingHuman.h"
#include "crowd/Human.h"
#include "crowd/StickmanColorConfigData.h"
#include "economy/rewards/CleanMapPopup.h"
#include "foundation/DataManager.h"
#include "levels/NextLevelTrigger.h"
#include "platform/render/Light.h"
#include "platform/render/Renderer.h"
#include "snake/SnakeMovement.h"
#include "support/LevelTest.h"

namespace coil {
namespace {

class LevelLoaderTest : public LevelTest {
protected:
    void Cross() {
        // The Ref turns empty when the old level is destroyed, which is how the wait knows that
        // the crossing is over.
        const Ref<LevelStructure> old = TheLevel();
        Loader().NextLevel();
        ASSERT_TRUE(Until([&] { return !old; }));
    }
};

TEST_F(LevelLoaderTest, TheListGoesRoundWithoutItsFirstEntry) {
    Launch();
    Loader().levels = {"A", "B", "C", "D", "E"};
    std::string played;
    // Indexes 0 to 4 give A to E, 5 to 8 give B to E again, and 9 is back at B.
    for (int index = 0; index < 10; ++index) played += Loader().GetLevelString(index);
    EXPECT_EQ(played, "ABCDEBCDEB");

    // Without its first entry this list has nothing left to go round, yet a large index must still
    // give A.
    Loader().levels = {"A"};
    EXPECT_EQ(Loader().GetLevelString(7), "A");
}

TEST_F(LevelLoaderTest, StartsInTheStoredLevelOfThePlatformsList) {
    // A negative level starts at the first scene. Level 3 has a different scene on each phone
    // platform but the same scale. The largest int, which has no successor, plays like level 1.
    const struct {
        DeviceKind device;
        int stored;
        std::string scene;
        float scale;
    } cases[] = {{DeviceKind::Desktop, -5, "Cove", 1},
                 {DeviceKind::Desktop, 1, "Meadow", 1},
                 {DeviceKind::Ios, 3, "Lagoon", 1.7f},
                 {DeviceKind::Android, 3, "SlimeBoss", 1.7f},
                 {DeviceKind::Desktop, 1'000'000, "TotemBoss", 350.65f},
                 {DeviceKind::Desktop, std::numeric_limits<int>::max(), "Meadow", 1}};
    for (const auto& [device, stored, scene, scale] : cases) {
        setup.device = device;
        LaunchAtLevel(stored);
        EXPECT_EQ(TheLevel().scene, scene);
        EXPECT_FLOAT_EQ(LevelScale(), scale);
        EXPECT_LT(Distance(TheSnake().Owner().Position(), TheLevel().spawnPoint->Position()), 0.01f);
    }
}

TEST_F(LevelLoaderTest, LoadsTheNextLevelOnceAndKeepsItsBossBack) {
    LaunchAtLevel(kSlimeBoss - 1);
    Loader().LoadNextLevel();
    // The repeated call must not load a second copy, hence the two structures counted below.
    Loader().LoadNextLevel();
    Frames(3);

    ASSERT_EQ(World::FindAll<LevelStructure>().size(), 2u);
    const LevelStructure& next = *Loader().nextLevelStructure;
    EXPECT_FLOAT_EQ(next.Owner().LocalScale().x, 2.5f);
    // The next level's place depends on both spans: the whole of the current one, a gap of 5, and
    // 0.6 of its own.
    EXPECT_NEAR(next.Owner().Position().z, TheLevel().Span() + 5 + 0.6f * next.Span(), 0.01f);
    EXPECT_EQ(World::ActiveScene().Name(), TheLevel().scene);
    for (const Object* root : World::ActiveScene().Roots()) EXPECT_FALSE(root->Get<Light>());
    EXPECT_FALSE(World::FindFirst<Boss>());

    // Two setups exist at this point, and a kill may count only in the level being played.
    TheSetup().Kill(3);
    EXPECT_EQ(TheSetup().ate, 3);
    EXPECT_EQ(next.enemyLevelSetup->ate, 0);

    Cross();
    EXPECT_TRUE(World::FindFirst<Boss>());
    EXPECT_EQ(TheSetup().forceGoal, 7);
}

// Were it placed on arrival, the crowd would pop up in front of the snake.
TEST_F(LevelLoaderTest, TheNextCrowdStandsOnItsIslandFromTheMomentItIsLoaded) {
    LaunchAtLevel(kMeadow);
    Loader().LoadNextLevel();
    Frames(3);
    // Kept as references to the objects themselves, so the comparison after the crossing shows
    // that the same crowd is there, not just one of equal size.
    const std::vector<Ref<Eatable>> crowd =
        Loader().nextLevelStructure->enemyLevelSetup->Owner().AllInChildren<Eatable>();
    EXPECT_GE(crowd.size(), Loader().nextLevelStructure->enemyLevelSetup->levelConfig.size());
    EXPECT_EQ(TheSetup().ate, 0);

    Cross();
    EXPECT_EQ(TheSetup().Owner().AllInChildren<Eatable>(), crowd);
    EXPECT_EQ(World::FindAll<Eatable>().size(), crowd.size()) << "the old crowd is back in its pools";
    EXPECT_EQ(TheSetup().ate, 0);
    // Coloured by the level that they stand in, and not by the one that was being played.
    const StickmanColorConfigData& colours = *DataManager::Require().StickmanColorConfig();
    for (const Ref<Human> human : TheSetup().Owner().AllInChildren<Human>()) {
        // A flying human is also a Human, but its material is not held to the rule of colour by
        // size.
        if (dynamic_cast<const FlyingHuman*>(&*human)) continue;
        EXPECT_EQ(human->_meshRenderer->material, colours.GetMaterial(human->Owner().LocalScale().x));
    }
}

TEST_F(LevelLoaderTest, CrossesFromEveryLevelToTheNextAndLandsOnIt) {
    for (const DeviceKind device : {DeviceKind::Desktop, DeviceKind::Android}) {
        setup.device = device;
        LaunchAtLevel(0);
        // Goes two levels past the end of the list, so the return to its second entry is crossed
        // as well.
        for (int index = 1; index <= std::ssize(Loader().levels) + 1; ++index) {
            SCOPED_TRACE(index);
            // Read before the crossing, which destroys the level that it belongs to.
            const float oldExit = TheLevel().nextConnection->Position().z;
            Cross();
            // The coast is tested in the level's own coordinates, so the offset and scale of the
            // placed level have to be undone first.
            const Vec3 head = TheLevel().Owner().ToLocal(TheSnake().Owner().Position());
            EXPECT_EQ(TheLevel().level, index);
            EXPECT_GT(content->levels->plans.at(TheLevel().scene).coast.Depth({head.x, head.z}), 0.5f);
            EXPECT_GT(TheLevel().previousConnection->Position().z, oldExit + 8 * LevelScale());
            EXPECT_GE(TheSetup().Owner().AllInChildren<Eatable>().size(), TheSetup().levelConfig.size());
            EXPECT_EQ(TheSetup().ate, 0);
            EXPECT_EQ(Loader().cylinder->LocalScale(), Vec3(0));
            EXPECT_FALSE(TheSnake().snakeMovement->blockInput);
        }
    }
}

TEST_F(LevelLoaderTest, TheWayOutOffersWhatIsLeftAndCompletesTheLevelOnce) {
    LaunchAtLevel(kMeadow);
    TheSetup().Kill(60);
    WaitForCamera();
    const NextLevelTrigger& zone = *World::FindFirst<NextLevelTrigger>();
    for (int visit = 0; visit < 2; ++visit) {
        // Leaving first makes the second round a new visit; neither visit may move the level on
        // while the offer stands.
        StepOut();
        StandIn(zone);
        Seconds(2);
    }
    EXPECT_EQ(Loader().Level(), kMeadow);
    EXPECT_GT(CleanMapPopup::instance->quantity, 0);

    CleanMapPopup::instance->Close();
    Loader().NextLevel();
    // The new level is stored as soon as the crossing starts, before the seconds that it takes.
    EXPECT_EQ(Prefs::GetInt("Level", 0), kOrchard);
    Seconds(8);
    EXPECT_EQ(TheLevel().level, kOrchard);
    EXPECT_EQ(Reports("Next scene"), 1);
    EXPECT_FALSE(CleanMapPopup::instance->Owner().IsActive());
}

TEST_F(LevelLoaderTest, TheFirstLevelMakesNoOfferAndStaysCompleteAfterARestart) {
    Store("TUTORIAL", 3);
    LaunchAtLevel(0);
    TheSetup().Kill(8);
    Frames(3);
    // Nothing is killed after the restart, so the way out can open only if the completion was
    // stored.
    KillAndRelaunch();
    WaitForCamera();
    StandIn(*World::FindFirst<NextLevelTrigger>());
    EXPECT_TRUE(Until([&] { return TheLevel().level == kMeadow; }));
}

TEST_F(LevelLoaderTest, AHeadThatRunsPastTheCircleToTheArchStillLeaves) {
    Store("TUTORIAL", 3);
    LaunchAtLevel(0);
    TheSetup().Kill(8);
    WaitForCamera();
    // About 2.06 units from the zone's origin, in its own coordinates, to stand for a head that
    // has overshot the circle.
    PutSnakeAt(World::FindFirst<NextLevelTrigger>()->Owner().ToWorld({1.6f, 0, 1.3f}));
    EXPECT_TRUE(Until([&] { return TheLevel().level == kMeadow; }));
}

}  // namespace
}  // namespace coil
