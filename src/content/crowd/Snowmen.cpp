/*
 * Builds the "Snowman" pool: three balls, each a figure of its own, stacked on one SnowMan. The
 * balls are modelled with radius 1 and scaled when they are stacked, so sizes in Base, Chest and
 * Head are in radii. LoadSnowman makes the balls once and the pool's snowmen share their figures.
 */
#include "content/crowd/Anatomy.h"
#include "content/crowd/Species.h"
#include "content/kit/Fittings.h"
#include "content/kit/Theme.h"
#include "crowd/Eatable.h"
#include "crowd/SnowMan.h"
#include "crowd/SnowmanPart.h"
#include "foundation/Layers.h"

namespace coil {
namespace {

using namespace anatomy;

constexpr Color kSnow = Color::Hex(0xf6fbff);
constexpr Color kTwig = Color::Hex(0x8a5630);

// The figure has radius 1, and `radius` is the scale that it gets in the stack.
struct Ball {
    FigurePtr figure;
    float radius;
};

MeshBuilder Snowball() {
    MeshBuilder mesh;
    // Leaves the detail at 6 for the small parts that the callers add.
    mesh.Detail(14).Paint(kSnow).Sphere({}, 1).Detail(6);
    return mesh;
}

MeshBuilder Base() {
    MeshBuilder mesh = Snowball();
    // Both middles lie about 0.98 from the centre, so the buttons are half sunk in the snow.
    mesh.Paint(theme::kInk).Sphere({0, 0.5f, 0.84f}, 0.13f).Sphere({0, 0.1f, 0.97f}, 0.13f);
    return mesh;
}

MeshBuilder Chest() {
    MeshBuilder mesh = Snowball();
    for (const float side : kBothSides) {
        mesh.Paint(kTwig).Capsule({side * 0.8f, 0.2f, 0}, {side * 1.8f, 0.7f, 0.1f}, 0.12f);
        mesh.Paint(theme::kRed).Sphere({side * 1.85f, 0.75f, 0.1f}, 0.28f);
    }
    // The scarf, still in the red of the mittens.
    mesh.Capsule({0.4f, 0.7f, -0.7f}, {0.6f, 0, -1.05f}, 0.2f).Detail(12).Torus({0, 0.76f, 0}, 0.68f, 0.24f);
    return mesh;
}

MeshBuilder Head() {
    MeshBuilder mesh = Snowball();
    mesh.Paint(theme::kVideo).Cone({0, 0.1f, 0.85f}, {0, 0.1f, 1.9f}, 0.24f);
    mesh.Paint(theme::kInk).Sphere({-0.36f, 0.4f, 0.8f}, 0.16f).Sphere({0.36f, 0.4f, 0.8f}, 0.16f);
    // What follows is in the hat's own space, tilted back by 16 degrees.
    mesh.Detail(12).Place({0, 0.78f, -0.2f}, TurnAbout(kRight, -16));
    mesh.Cylinder({}, {0, 0.12f, 0}, 0.92f).Cylinder({}, {0, 1, 0}, 0.58f);
    // The band is wider than the crown, 0.61 against 0.58, so it shows around it.
    mesh.Paint(theme::kRed).Cylinder({0, 0.12f, 0}, {0, 0.38f, 0}, 0.61f);
    return mesh;
}

Ball MakeBall(MeshBuilder mesh, float radius) {
    return {Rocking(std::move(mesh), {0, 10, 8}, 0.9f, 0.1f), radius};
}

void Stack(SnowMan& snowman, const std::vector<Ball>& balls, const MaterialPtr& paint) {
    // The lowest ball's middle is one radius up, so it touches the ground. The list must not be
    // empty.
    float height = balls.front().radius;
    for (const Ball& ball : balls) {
        Object& part = snowman.Owner().AddChild("Ball", kUp * height);
        part.SetLocalScale(ball.radius);
        part.Add<FigureRenderer>(ball.figure, paint);
        snowman.snowmanParts.emplace_back(part.Add<SnowmanPart>());
        // The step depends on the ball below: with spacing s, the middles are at 0.48, 0.48 +
        // 0.48s and 0.48 + 0.48s + 0.38s.
        height += ball.radius * SnowmanPart::kSpacing;
    }
    // One life for each ball, so three here.
    snowman.eatable->life = static_cast<int>(balls.size());
}

}  // namespace

void LoadSnowman(Content& content, const Json& tuning) {
    const Gait gait(tuning["snowman"]);
    const std::vector balls{MakeBall(Base(), 0.48f), MakeBall(Chest(), 0.38f), MakeBall(Head(), 0.31f)};
    const MaterialPtr paint = Painted();
    const StylePtr flurry = Splash(16, 1.3f, {kSnow, Color::Hex(0xcfe9ff)});

    AddPool(content, "Snowman", tuning["snowman"], [=](Object& object) -> Enemy& {
        SnowMan& snowman = object.Add<SnowMan>();
        // Must come before Stack, which sets the life on snowman.eatable.
        Equip(snowman, {0.4f, 1.6f}, gait, flurry);
        Stack(snowman, balls, paint);
        snowman.fx = kit::AddEffect(object, flurry);
        snowman.groundMask = layers::kGround;
        snowman.wallMask = layers::kWall;
        snowman.jumpCurve = Curve::Arc();
        return snowman;
    });
}

}  // namespace coil
