#include "content/levels/Scenery.h"

#include "content/kit/Theme.h"
#include "content/levels/Camp.h"
#include "content/levels/Decorations.h"
#include "content/levels/Island.h"
#include "platform/core/Random.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/Renderer.h"

namespace coil {
namespace {

constexpr float kRimSpacing = 1.25f;
constexpr float kStrewnSpacing = 2.7f;
constexpr float kBeachSpacing = 1.6f;
constexpr Color kStarfish = Color::Hex(0xff9470);
constexpr Color kShell = Color::Hex(0xffb3c4);
constexpr float kJettyHalfWidth = 1.1f;
// The snake's tail lies on the near jetty when a game starts.
constexpr float kNearJettyLength = 8.8f;
constexpr float kFarJettyLength = 2.6f;
constexpr float kPlankPitch = 0.55f;

std::uint64_t SeedOf(std::string_view name) {
    std::uint64_t seed = 0;
    for (const char letter : name) seed = seed * 31 + static_cast<unsigned char>(letter);
    return seed;
}

class Gardener {
public:
    explicit Gardener(const LevelPlan& plan) : plan(plan), random(SeedOf(plan.name)) {}

    void LineCoast() {
        int sinceTall = 0;
        for (const Coastline::Point& point : plan.coast.Every(kRimSpacing)) {
            const Vec2 place = point.Out(kRimWidth * random.Range(0.48f, 0.58f));
            if (std::abs(place.x) < kJettyHalfWidth + 0.7f) continue;
            // The camera looks in over the near coast.
            const bool hidesField = point.outward.y < -0.45f;
            if (!hidesField && ++sinceTall > 1 + random.Below(2)) {
                sinceTall = 0;
                Plant(plan.theme->tall, OnGround(place, kRimHeight));
                shadows.Disc(OnGround(place, kRimHeight + 0.01f), 0.52f);
            } else if (random.Value() < 0.75f) {
                Plant(plan.theme->low, OnGround(place, kRimHeight));
            }
        }
    }

    void StrewField() {
        const Vec2 lowest = plan.coast.Lowest(), highest = plan.coast.Highest();
        const float firstRow = plan.nearZ + (plan.HasCamp() ? kCampDepth + kStrewnSpacing * 0.7f : 0);
        for (float z = firstRow; z < highest.y; z += kStrewnSpacing) {
            for (float x = lowest.x; x < highest.x; x += kStrewnSpacing) {
                const Vec2 place = Vec2(x, z) + random.InUnitCircle() * (kStrewnSpacing / 2);
                if (plan.coast.Depth(place) > 0.4f) Plant(plan.theme->strewn, OnGround(place, kTurfHeight));
            }
        }
    }

    void StrewBeach() {
        const Color darkSand = Lerp(plan.theme->sand, theme::kCliff, 0.2f);
        const MeshPtr ripples = MakeDecoration("ripples", darkSand);
        const std::vector finds{MakeDecoration("starfish", kStarfish), MakeDecoration("shell", kShell),
                                MakeDecoration("pebbles", darkSand)};
        for (float z = plan.nearZ + kBeachSpacing / 2; z < plan.nearZ + kCampDepth - 0.5f;
             z += kBeachSpacing) {
            for (float x = plan.coast.Lowest().x; x < plan.coast.Highest().x; x += kBeachSpacing) {
                const Vec2 place = Vec2(x, z) + random.InUnitCircle() * (kBeachSpacing / 3);
                if (plan.coast.Depth(place) < 0.4f || IsTakenByCamp(place - Vec2(0, plan.nearZ))) continue;
                if (random.Value() < 0.5f) {
                    Plant(finds, OnGround(place, kTurfHeight / 3));
                } else {
                    plants.Place(OnGround(place, kTurfHeight / 3)).Append(*ripples);
                }
            }
        }
    }

    MeshBuilder plants;
    MeshBuilder shadows;

private:
    void Plant(const std::vector<MeshPtr>& choices, Vec3 place) {
        const Mesh& model = *random.Pick(choices);
        const float turn = random.Range(0, 360), size = random.Range(0.8f, 1.15f);
        plants.Place(place, TurnAboutY(turn), Vec3(size)).Append(model);
    }

    const LevelPlan& plan;
    RandomStream random;
};

// It runs out to sea along the builder's +z.
void AddJetty(MeshBuilder& mesh, float length) {
    const int planks = static_cast<int>(length / kPlankPitch);
    for (int plank = 0; plank < planks; ++plank) {
        const float z = kPlankPitch * (static_cast<float>(plank) + 0.5f);
        mesh.Paint(kWood.Shaded(plank % 2 ? 1 : 1.08f));
        // Any higher, and the planks would cut through the snake's shadow.
        mesh.Box({0, kRimHeight - 0.045f, z}, {2 * kJettyHalfWidth, 0.12f, kPlankPitch - 0.05f});
        if (plank % 4 != 3) continue;
        for (const float x : {-kJettyHalfWidth, kJettyHalfWidth}) {
            mesh.Detail(8).Paint(kDarkWood).Capsule({x, -3, z}, {x, 0.35f, z}, 0.15f);
        }
    }
    const float deck = kPlankPitch * static_cast<float>(planks);
    mesh.Paint(kDarkWood).Box({0, kRimHeight - 0.145f, deck / 2},
                              {1.94f * kJettyHalfWidth, 0.3f, deck - 0.1f});
}

}  // namespace

void BuildScenery(Object& root, const LevelPlan& plan) {
    Gardener gardener(plan);
    gardener.LineCoast();
    gardener.StrewField();
    if (plan.HasCamp()) gardener.StrewBeach();
    AddJetty(gardener.plants.Place({0, 0, plan.nearZ}, TurnAboutY(180)), kNearJettyLength);
    AddJetty(gardener.plants.Place({0, 0, plan.farZ}), kFarJettyLength);

    root.AddChild("Scenery").Add<MeshRenderer>(gardener.plants.Build(), MakeMaterial({.gloss = 0}));
    root.AddChild("Shade").Add<MeshRenderer>(
        gardener.shadows.Build(), MakeMaterial({.color = theme::kInk.WithAlpha(0.16f), .lit = false}));
}

}  // namespace coil
