/*
 * Drives the snake with a simulated stick on an empty field and checks where its head, body and
 * camera end up. Each test launches the game on that field, sets up what it needs there, then
 * steers or raises events and runs frames. Positions are read relative to the middle of the field.
 * The frame length is a variable that some tests change, because distances and collisions have to
 * hold for short and long frames alike.
 */
#include "foundation/VectorExtensions.h"
#include "platform/render/Camera.h"
#include "platform/render/TubeRenderer.h"
#include "snake/SnakeBody.h"
#include "support/FieldTest.h"

namespace coil {
namespace {

using SnakeMovementTest = FieldTest;

TEST_F(SnakeMovementTest, HeadBodyAndCameraMoveAsOneAtAnyFrameRate) {
    for (const float fps : {30, 60, 144}) {
        SCOPED_TRACE(fps);
        frameSeconds = 1 / fps;
        LaunchOnField();
        Steer({1, 1});
        Seconds(4);

        const Vec3 start = HeadPlace();
        const auto onScreen = [&] { return Camera::Main()->WorldToScreen(TheSnake().Owner().Position()); };
        const Vec3 settled = onScreen();
        for (int frame = 0; frame < fps; ++frame) {
            Frames(1);
            Vec3 ahead = TheSnake().Owner().Position();
            ASSERT_EQ(TheSnake().tube->points[0], ahead);
            // Walks the chain from the head down: `ahead` is the part before, so each link is
            // measured by itself and a long one cannot make up for a short one.
            for (const Ref<SnakeBody> segment : TheSnake().snakeBodies) {
                ASSERT_NEAR(Distance(ahead, segment->Owner().Position()), 0.8f, 0.001f);
                ahead = segment->Owner().Position();
            }
            ASSERT_LT(Distance(onScreen(), settled), 0.1f);
        }
        EXPECT_NEAR(Distance(start, HeadPlace()), 7, 0.01f);
        EXPECT_NEAR(Yaw(TheSnake().Owner().Rotation()), 45, 0.1f);

        LetGo();
        const Vec3 rest = HeadPlace();
        Seconds(0.5f);
        EXPECT_EQ(HeadPlace(), rest);
    }
}

TEST_F(SnakeMovementTest, SlidesAlongAWallTryingTheRightFirst) {
    LaunchOnField();
    // Centred at z = 3.5 and one unit deep, so its near face is at z = 3, which the head must not
    // reach.
    AddWall({0, 0, 3.5f}, {100, 20, 1});
    Steer({0, 1});
    Seconds(2);
    EXPECT_LT(HeadPlace().z, 3);
    EXPECT_GT(HeadPlace().x, 8);
}

TEST_F(SnakeMovementTest, ASmallFastSnakeStaysInsideThinWallsInLongFrames) {
    StoreUpgrades(60, 0, 0);
    LaunchOnField();
    for (const float side : {-5.0f, 5.0f}) {
        AddWall({side, 0, 0}, {0.2f, 20, 11});
        AddWall({0, 0, side}, {11, 20, 0.2f});
    }
    // At the 7 units a second measured above without upgrades, one such frame already covers 0.7
    // units, while the walls are only 0.2 thick.
    frameSeconds = 0.1f;
    for (float angle = 0; angle < 20; angle += 0.9f) {
        Steer({std::sin(angle), std::cos(angle)});
        Seconds(1);
        ASSERT_LT(std::max(std::abs(HeadPlace().x), std::abs(HeadPlace().z)), 5) << angle;
    }
}

TEST_F(SnakeMovementTest, AHitHoldsItOnTheSpotButLetsItTurn) {
    LaunchOnField();
    Movement().Hit();
    Frames(1);
    const Vec3 start = HeadPlace();
    Steer({1, 0});
    Seconds(0.4f);
    EXPECT_LT(Distance(HeadPlace(), start), 0.001f);
    EXPECT_NEAR(Yaw(TheSnake().Owner().Rotation()), 90, 0.1f);
    Seconds(0.3f);
    EXPECT_GT(HeadPlace().x, 1);
}

TEST_F(SnakeMovementTest, OnlyAnInterstitialBlocksSteering) {
    LaunchOnField();
    Movement().OnAdOpen(AdKind::RewardedVideo);
    EXPECT_FALSE(Movement().blockInput);
    // Raised through the publisher instead of called directly, so this also needs the movement to
    // be listening.
    ThePublisher().onAdOpened.Raise(AdKind::Interstitial);
    EXPECT_TRUE(Movement().blockInput);
    ThePublisher().onAdClosed.Raise(AdKind::Interstitial);
    EXPECT_FALSE(Movement().blockInput);
}

TEST_F(SnakeMovementTest, TheWalkBetweenLevelsNeverOvershoots) {
    StoreUpgrades(60, 0, 0);
    LaunchOnField();
    Object& exit = Object::Create("Exit");
    exit.SetPosition(kField + Vec3(3, 0, 10));
    Object& entrance = Object::Create("Entrance");
    entrance.SetPosition(kField + Vec3(0, 2, 40));

    frameSeconds = 0.1f;
    bool arrived = false;
    Movement().DoMovement(exit, entrance, [&] { arrived = true; });
    EXPECT_TRUE(Movement().blockInput);
    // An overshoot ends the wait too, so the distance is measured where it happened.
    ASSERT_TRUE(Until([&] { return arrived || HeadPlace().z > 46.01f; }, 4));
    EXPECT_LE(Distance(IgnoreY(HeadPlace()), {0, 0, 46}), TheSnake().HeadScale());
    EXPECT_FALSE(Movement().blockInput);
}

}  // namespace

}  // namespace coil
