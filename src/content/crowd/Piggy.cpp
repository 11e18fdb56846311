/*
 * Builds the "Piggy" pool: a piggy bank on four legs with a coin floating above its back.
 * LoadPiggy makes the figure, skin and splashes once, and the pool's builder shares them among its
 * piggies. In the figure, a limb and its motion are matched by their place in the lists: body,
 * coin, then four legs. Whoever adds a limb must add a motion to both clips at the same place.
 */
#include "content/crowd/Runner.h"
#include "content/crowd/Species.h"
#include "content/kit/Theme.h"
#include "crowd/Eatable.h"
#include "crowd/Human.h"

namespace coil {
namespace {

using namespace anatomy;

constexpr Color kPink = Color::Hex(0xffa9c6);
constexpr Color kDarkPink = Color::Hex(0xf5729f);
constexpr Vec3 kBelly{0, 0.58f, 0};

Figure::Limb Body() {
    MeshBuilder mesh;
    mesh.Detail(14).Paint(kPink).Ellipsoid(kBelly, {0.46f, 0.42f, 0.56f});
    // The snout runs on to 0.68, while the belly ends at 0.56.
    mesh.Detail(10).Paint(kDarkPink).Cylinder({0, 0.58f, 0.48f}, {0, 0.6f, 0.68f}, 0.16f);
    mesh.Detail(6).Sphere({0, 0.72f, -0.58f}, 0.08f);
    for (const float side : kBothSides) {
        // The paint is set again on each side because the eyes leave it dark.
        mesh.Paint(kDarkPink).Cone({side * 0.24f, 0.84f, 0.24f}, {side * 0.38f, 1.14f, 0.34f}, 0.14f);
        mesh.Paint(theme::kInk).Sphere({side * 0.06f, 0.61f, 0.67f}, 0.035f);
        mesh.Sphere({side * 0.19f, 0.79f, 0.42f}, 0.06f);
    }
    // The slot, still in the dark paint from the loop. Its top is at 1.01, just above the back at
    // 1.
    mesh.Box({0, 0.98f, -0.04f}, {0.34f, 0.06f, 0.1f});
    return {mesh.Build(), kBelly};
}

// It hovers over the slot.
Figure::Limb Coin() {
    // Over the middle of the slot. The coin's rim comes down to 1.1, which leaves a gap of 0.09.
    constexpr Vec3 kMiddle{0, 1.42f, -0.04f};
    MeshBuilder mesh;
    mesh.Detail(14)
        .Paint(theme::kCoin)
        .Cylinder(kMiddle - kForward * 0.05f, kMiddle + kForward * 0.05f, 0.32f);
    // Thicker than the coin by 0.01 on each face, so it shows from both sides.
    mesh.Paint(Color::Hex(0xffa916)).Cylinder(kMiddle - kForward * 0.06f, kMiddle + kForward * 0.06f, 0.2f);
    return {mesh.Build(), kMiddle};
}

Figure PiggyFigure() {
    Figure figure{{Body(), Coin()},
                  {{.name = "Idle", .seconds = 1.4f, .bounce = 0.03f},
                   {.name = "Running", .seconds = 0.4f, .bounce = 0.12f}}};
    std::vector<Figure::Motion>& idle = figure.clips[0].motions;
    std::vector<Figure::Motion>& running = figure.clips[1].motions;
    idle = {{.swing = {0, 8, 3}}, {.swing = {0, 50, 0}}};
    running = {{.swing = {5, 0, 7}}, {.swing = {0, 25, 8}}};
    for (const Vec2& corner : {Vec2(-1, -1), Vec2(1, -1), Vec2(-1, 1), Vec2(1, 1)}) {
        const Vec3 hip{corner.x * 0.24f, 0.36f, corner.y * 0.26f}, foot{hip.x, 0.1f, hip.z};
        figure.limbs.push_back(
            {MeshBuilder().Paint(kDarkPink).Detail(8).Capsule(hip, foot, 0.1f).Build(), hip});
        // The legs stand still here, but the empty motion keeps the list in step with the limbs.
        idle.emplace_back();
        // The product of the signs pairs the legs by diagonals: (-1, -1) and (1, 1) swing by 45,
        // the other two by -45, as in a trot.
        running.push_back({.swing = {45 * corner.x * corner.y, 0, 0}});
    }
    return figure;
}

}  // namespace

void LoadPiggy(Content& content, const Json& tuning) {
    const Gait gait(tuning["piggy"]);
    const int worth = tuning["piggy"].Get<int>("worth");
    const FigurePtr figure = std::make_shared<Figure>(PiggyFigure());
    const MaterialPtr skin = runner::Skin(kPink);
    const StylePtr shards = Splash(5, 1), coins = Splash(18, 1.2f, {theme::kCoin, theme::kCoin, kPink});

    AddPool(content, "Piggy", tuning["piggy"], [=](Object& object) -> Enemy& {
        Human& piggy = object.Add<Human>();
        // Comes before the bounty and the death effect, which need piggy.eatable.
        Equip(piggy, {0.4f, 1}, gait, shards);
        piggy._shaderAnimator = object.Add<FigureRenderer>(figure, skin);
        piggy._meshRenderer = piggy._shaderAnimator;
        AddBounty(*piggy.eatable, worth);
        AddDeathEffect(*piggy.eatable, coins);
        return piggy;
    });
}

}  // namespace coil
