#include "content/levels/Sea.h"
#include "platform/host/Display.h"
#include "platform/render/Camera.h"
#include "support/GameTest.h"

namespace coil {
namespace {

using SeaTest = GameTest;

// No sky is drawn behind a level, so a gap in the sea would be a hole in the picture.
TEST_F(SeaTest, FillsTheViewOfTheTallestPhone) {
    setup.screenSize = {90, 210};
    Display display(Display::Kind::Offscreen, setup.screenSize);
    LaunchAtLevel(2);
    Camera& camera = *Camera::Main();
    for (const Vec3& eye : {Vec3(0, 15, -15), Vec3(-12, 15, 0), Vec3(0, 200, -200), Vec3(0, 15, 9000)}) {
        camera.Owner().SetPosition(eye);
        World::FindFirst<Sea>()->LateStep();
        camera.hasSky = false;
        const std::vector<Color32> withoutSky = display.Capture().colors;
        camera.hasSky = true;
        EXPECT_TRUE(display.Capture().colors == withoutSky) << eye.x << ' ' << eye.y << ' ' << eye.z;
    }
}

}  // namespace
}  // namespace coil
