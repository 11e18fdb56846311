/*
 * Follows the board's tutorial from the first egg to the way back to the level, including a moved
 * egg and an early exit. What is on the screen is gathered into one string, so a comparison also
 * catches a hint that should have gone.
 */
#include "meta/BoardTest.h"
#include "meta/MetaTutorialController.h"
#include "platform/anim/Animator.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"

namespace coil {
namespace {

// Its tests do not call StoreBoard, since that would mark the tutorial as completed.
class MetaTutorialTest : public BoardTest {
protected:
    // All of the tutorial that is on the screen.
    static std::string Hints() {
        std::string hints;
        for (const char* name : {"FirstHint", "SecondHint", "ThirdHint", "MergeFinger"}) {
            // Each name brings its own space, which is why a lone hint is expected as "FirstHint "
            // with a space at the end.
            if (IsShowing(name)) hints += fmt::format("{} ", name);
        }
        const MeshRenderer& plane = *The<MetaTutorialController>()._tutorialBlackPlane;
        return plane.IsRunning() && plane.material->color.a > 0 ? hints + "Dimmed" : hints;
    }

    void Spawn() {
        Tap("SpawnEgg");
        Seconds(1);
    }
};

TEST_F(MetaTutorialTest, LeadsFromTheFirstEggBackToTheLevel) {
    LaunchOnBoard();
    EXPECT_EQ(Board(), (Eggs{{3, 1}}));
    EXPECT_EQ(Inventory(), 2);
    EXPECT_EQ(Hints(), "FirstHint ");
    Spawn();
    EXPECT_EQ(Hints(), "SecondHint MergeFinger Dimmed");
    Spawn();
    Drag(3, 5);
    Seconds(0.5f);
    EXPECT_EQ(Hints(), "Dimmed");
    Seconds(2);
    EXPECT_EQ(Hints(), "ThirdHint ");
    CloseBoard();
    for (const char* event : {"Tutorial Merge Eggs", "Tutorial Exit Meta"}) EXPECT_EQ(Reports(event), 1);

    KillAndRelaunch();
    OpenBoard();
    EXPECT_EQ(Hints(), "");
    EXPECT_EQ(Inventory(), 0);
}

TEST_F(MetaTutorialTest, TheFingerFindsAnEggThatWasMoved) {
    LaunchOnBoard();
    // Moves the first egg from place 3 before the finger appears, so a finger bound to the
    // starting place would miss it.
    Drag(3, 11);
    Spawn();
    const Object& finger = The<MetaTutorialController>()._tutorialFingerAnimator->Owner();
    const Vec3 egg = World::FindAll<SinglePlace>().at(11)->GetPlaceSitPosition() + kUp;
    EXPECT_TRUE(Until([&] { return Distance(finger.Position(), egg) < 0.1f; }, 3));
}

TEST_F(MetaTutorialTest, LeavingHalfWayLeavesNothingBehind) {
    LaunchOnBoard();
    Spawn();
    // Leaving now ends the tutorial for good: neither reopening the board nor another egg may
    // bring a hint back.
    CloseBoard();
    OpenBoard();
    EXPECT_EQ(Hints(), "");
    EXPECT_FALSE(The<MetaTutorialController>()._tutorialCamera->IsRunning());
    Spawn();
    EXPECT_EQ(Hints(), "");
}

}  // namespace
}  // namespace coil
