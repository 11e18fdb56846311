/*
 * Checks that the camera's conversions between world, screen and clip space agree with each other
 * far from the origin, and that its view adapts to the shape of the screen.
 */
#include "platform/render/Camera.h"
#include "support/EngineTest.h"

namespace coil {
namespace {

using CameraTest = EngineTest;

TEST_F(CameraTest, ProjectionsAndRaysAgreeFarFromTheOrigin) {
    Camera& camera = Object::Create("Camera").Add<Camera>();
    // Looking down at 45 degrees from a height of 20, the camera has (0, 0, 10000) in the middle.
    // The point lies 4 beyond that and 3 to the right, so it appears above and to the right of the
    // middle.
    camera.Owner().SetPose({{0, 20, 9980}, FromEuler({45, 0, 0})});
    const Vec3 point{3, 0, 10004};

    const Vec3 onScreen = camera.WorldToScreen(point);
    EXPECT_GT(onScreen.x, 270);
    EXPECT_GT(onScreen.y, 480);
    EXPECT_LT(Distance(camera.ScreenToWorld(onScreen), point), 0.002f);
    const Ray ray = camera.ScreenRay(onScreen);
    EXPECT_LT(Distance(ray.direction, Unit(point - ray.origin)), 0.00001f);
    // The matrix takes positions relative to the camera, which keeps the large coordinates out of
    // it.
    const Vec4 clip = camera.ViewProjection() * Vec4(point - ray.origin, 1);
    EXPECT_LT(Distance((Vec2(clip) / clip.w + 1.0f) / 2.0f * Screen::Size(), Vec2(onScreen)), 0.01f);
}

TEST_F(CameraTest, ATallScreenKeepsTheWidthAndAWideOneTheHeight) {
    const Camera& camera = Object::Create("Camera").Add<Camera>();
    const Vec3 corner = camera.ScreenToWorld({540, 960, 10});
    // At a depth of 10 the top edge is 10 * tan(30°), about 5.77, above the middle, so the view is
    // 60 degrees high.
    EXPECT_NEAR(corner.y, 10 * std::tan(Radians(30)), 0.001f);
    // 405 / 945 is narrower than 540 / 960, so the old right edge stays at the edge. 768 / 1024 is
    // wider, and there the top edge stays.
    Screen::Instance().Resize({405, 945}, {});
    EXPECT_NEAR(camera.WorldToViewport(corner).x, 1, 0.001f);
    Screen::Instance().Resize({768, 1024}, {});
    EXPECT_NEAR(camera.WorldToViewport(corner).y, 1, 0.001f);
}

}  // namespace
}  // namespace coil
