/*
 * Draws small scenes into an offscreen picture and compares pixels or draw calls with what is
 * expected. A scene is a camera looking down at coloured discs, and a world position is projected
 * through that camera to find the pixel to read. This covers layers, shadows, warming up, changes
 * after a first draw, crowds and patterns, while the last test checks the viewport's arithmetic
 * alone.
 */
#include "platform/host/Display.h"
#include "platform/host/Window.h"
#include "platform/render/Camera.h"
#include "platform/render/FigureRenderer.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/TubeRenderer.h"
#include "support/EngineTest.h"

namespace coil {
namespace {

// At this distance neighbouring floats are about 0.001 apart, so careless handling of large
// coordinates would show in the picture.
constexpr Vec3 kFarAway{0, 0, 10000};
constexpr Color kSky = Color::Hex(0x72dcff);
constexpr Color kGrass = Color::Hex(0x8fe06a);
constexpr Color kSand = Color::Hex(0xffe3a3);

class DisplayTest : public EngineTest {
protected:
    // Height and distance back are equal, so a pitch of 45 degrees aims right at kFarAway. Each
    // call adds another camera, and later measurements go through the newest.
    Camera& LookDownFrom(float height) {
        camera = Object::Create("Camera").Add<Camera>();
        camera->Owner().SetPose({kFarAway + Vec3(0, height, -height), FromEuler({45, 0, 0})});
        camera->skyTop = camera->skyBottom = kSky;
        return *camera;
    }
    MeshRenderer& Disc(Vec3 offset, float radius, Color color) {
        Object& disc = Object::Create("Disc");
        disc.SetPosition(kFarAway + offset);
        return disc.Add<MeshRenderer>(MeshBuilder().Disc({}, radius).Build(), MakeMaterial({.color = color}));
    }
    // The largest difference in any channel between a colour and what is drawn at a place.
    float Mismatch(Vec3 offset, Color expected) {
        const Display::Pixels pixels = display.Capture();
        const Color off = pixels.At(camera->WorldToScreen(kFarAway + offset)).ToColor() - expected;
        return std::max({std::abs(off.r), std::abs(off.g), std::abs(off.b)});
    }

    // About 5 steps of 255 in a channel, which leaves room for rounding.
    static constexpr float kSame = 0.02f;
    Display display{Display::Kind::Offscreen, {180, 320}};
    Ref<Camera> camera;
};

TEST_F(DisplayTest, LayersOnTheGroundKeepTheirColoursAtEveryHeightGameAfterGame) {
    for (const float height : {15.0f, 200.0f}) {
        // The old engine has to go first. Assigning directly would build the new one while the old
        // still exists.
        engine.reset();
        engine = std::make_unique<Engine>(MakeSetup());
        LookDownFrom(height);
        // Everything grows with the height, so the picture stays alike while the gap of 0.02
        // between the layers does not grow. That makes them harder to tell apart from high up.
        const float unit = height / 15;
        Disc({}, 8 * unit, kGrass);
        Disc({3 * unit, 0.02f, 0}, 2 * unit, kSand);
        EXPECT_LT(Mismatch({-3 * unit, 0, 0}, kGrass), kSame);
        EXPECT_LT(Mismatch({3 * unit, 0, 0}, kSand), kSame);
        EXPECT_LT(Mismatch({0, 0, 12 * unit}, kSky), kSame);

        Object& caster = Object::Create("Caster");
        caster.SetPosition(kFarAway + Vec3(3 * unit, 0, 0));
        caster.Add<BlobShadow>(unit);
        EXPECT_GT(Mismatch({3 * unit, 0, 0}, kSand), 0.1f);
    }
}

TEST_F(DisplayTest, AShadowEndsWhereTheLandDoes) {
    LookDownFrom(15);
    // Centred at -3 with a radius of 3, the land ends at 0, right under the middle of the shadow.
    Disc({-3, 0, 0}, 3, kGrass);
    Material& sea = *Disc({0, -2, 0}, 20, kSky).material;
    sea = {.color = kSky, .pattern = Pattern::Water, .patternColor = kClear, .lit = false};
    // Measured before the shadow exists, so the later comparison can be exact whatever the water
    // itself looks like.
    const float unshadowed = Mismatch({1, 0, 0}, kSky);

    Object& caster = Object::Create("Caster");
    caster.SetPosition(kFarAway);
    caster.Add<BlobShadow>(3);
    EXPECT_GT(Mismatch({-1, 0, 0}, kGrass), 0.1f);
    EXPECT_EQ(Mismatch({1, 0, 0}, kSky), unshadowed);
}

TEST_F(DisplayTest, WarmingUpLeavesNoTraceInThePicture) {
    LookDownFrom(15);
    Disc({}, 3, kGrass);
    // Half transparent, so that blended drawing is part of the comparison too.
    Disc({2, 1, 0}, 2, kSand.WithAlpha(0.5f));
    const int drawCalls = display.Draw();
    const Display::Pixels before = display.Capture();
    display.WarmUp();
    EXPECT_EQ(display.Draw(), drawCalls);
    EXPECT_TRUE(display.Capture().colors == before.colors);
}

TEST_F(DisplayTest, FollowsRepaintsMirrorsAndLayers) {
    LookDownFrom(15);
    MeshRenderer& disc = Disc({}, 3, kWhite);
    EXPECT_LT(Mismatch({}, kWhite), kSame);
    // The mesh has been drawn once by now, so the new colour must replace what was drawn before.
    disc.mesh->Paint(kGrass);
    // Mirroring reverses the winding of the triangles, and the disc would be culled if that were
    // not allowed for.
    disc.Owner().SetLocalScale({-1, 1, 1});
    EXPECT_LT(Mismatch({}, kGrass), kSame);

    disc.Owner().SetLayer({3});
    camera->sees = Layer{0};
    EXPECT_LT(Mismatch({}, kSky), kSame);
    Camera& overlay = LookDownFrom(15);
    // Without a sky of its own this camera adds the disc on top of the first one's picture. Drawn
    // first instead, it is covered by the first one's sky.
    overlay.hasSky = false;
    EXPECT_LT(Mismatch({}, kGrass), kSame);
    overlay.order = -1;
    EXPECT_LT(Mismatch({}, kSky), kSame);
}

TEST_F(DisplayTest, ACrowdOfAnyColoursTakesOneCall) {
    LookDownFrom(40);
    const int emptyCalls = display.Draw();
    const auto figure = std::make_shared<Figure>(Figure{.limbs = {{MeshBuilder().Sphere({}, 0.5f).Build()}}});
    for (int i = 0; i < 200; ++i) {
        Object& runner = Object::Create("Runner");
        // Twenty to a row from -10 to 9, in ten rows.
        runner.SetPosition(kFarAway + Vec3(i % 20 - 10, 0, i / 20));
        runner.Add<FigureRenderer>(figure, MakeMaterial({.color = kSand.Shaded(i / 200.0f)}));
    }
    // Far outside the view, so it must not cost a call.
    Disc({500, 0, 0}, 1, kGrass);
    EXPECT_EQ(display.Draw(), emptyCalls + 1);
}

TEST_F(DisplayTest, EveryPatternShowsOnAMeshAndOnATube) {
    LookDownFrom(5);
    const MaterialPtr material = MakeMaterial({.color = kBlack});
    MeshRenderer& ball =
        Object::Create("Ball").Add<MeshRenderer>(MeshBuilder().Sphere(kFarAway, 2).Build(), material);
    TubeRenderer& tube = Object::Create("Tube").Add<TubeRenderer>();
    tube.material = material;
    tube.points = {kFarAway - kRight, kFarAway + kRight};
    tube.radii = {1};
    for (const bool onBall : {true, false}) {
        ball.SetEnabled(onBall);
        tube.SetEnabled(!onBall);
        std::vector<std::vector<Color32>> seen;
        // Stops at Lava, so a pattern that is added after it would not be covered.
        for (int pattern = 0; pattern <= static_cast<int>(Pattern::Lava); ++pattern) {
            material->pattern = static_cast<Pattern>(pattern);
            seen.push_back(display.Capture().colors);
            // The picture just taken must be found once, as itself. A pattern without effect would
            // repeat an earlier picture.
            EXPECT_EQ(std::ranges::count(seen, seen.back()), 1) << pattern;
        }
    }
}

TEST(Viewport, PutsBarsBesideAWideWindowAndAboveANarrowOne) {
    using Size = glm::ivec2;
    // 945 / 405 is 7 / 3, the narrowest shape that still fills the window.
    EXPECT_EQ(Viewport::Within({405, 945}).size, Size(405, 945));
    // Wide windows are held to 3 / 4 of their height: 1080 gives 810, and half of the remaining
    // 1110 is the bar of 555.
    EXPECT_EQ(Viewport::Within({1920, 1080}).size, Size(810, 1080));
    EXPECT_EQ(Viewport::Within({1920, 1080}).corner, Size(555, 0));
    // Narrow ones are held to 7 / 3 of their width: 300 gives 700, which leaves 150 above and
    // below.
    EXPECT_EQ(Viewport::Within({300, 1000}).size, Size(300, 700));
    EXPECT_EQ(Viewport::Within({300, 1000}).corner, Size(0, 150));
}

}  // namespace
}  // namespace coil
