/*
 * Plants the coast, the field and the beach, and merges the plants into one mesh and their shadows
 * into another, so that a whole island's growth takes two renderers. A boss level gets a painted
 * arena as well. The Gardener draws from a single random stream seeded with the level's name, so
 * the same plan grows the same way every time. The order of its calls, and of the draws within
 * them, is part of the result: one more draw changes everything planted after it.
 */
#include "content/levels/Scenery.h"

#include "content/kit/Theme.h"
#include "content/levels/Camp.h"
#include "content/levels/Decorations.h"
#include "content/levels/Harbour.h"
#include "content/levels/Island.h"
#include "levels/EnvironmentColor.h"
#include "platform/core/Random.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/Renderer.h"

namespace coil {
namespace {

constexpr float kRimSpacing = 1.25f;
constexpr float kStrewnSpacing = 2.7f;
constexpr float kBeachSpacing = 1.6f;
// The radii of the blobs under what lines the coast.
constexpr float kTallShadow = 0.52f;
constexpr float kLowShadow = 0.45f;
constexpr Color kStarfish = Color::Hex(0xff9470);
constexpr Color kShell = Color::Hex(0xffb3c4);
// Between the ring that a boss is fought in and the coast or the sand.
constexpr float kArenaMargin = 1.2f;
constexpr int kArenaRays = 12;

// Written out so that a name gives the same seed everywhere, which std::hash doesn't promise. "ab"
// gives 97 * 31 + 98 = 3105, and long names simply wrap round. The cast keeps letters beyond ASCII
// from counting as negative where char is signed.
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
            // Close to the middle of the rim, with a little play so that the line doesn't look
            // drawn with a ruler.
            const Vec2 place = point.Out(kRimWidth * random.Range(0.48f, 0.58f));
            // Keeps the ends of the island open round x = 0, where the jetties are.
            if (std::abs(place.x) < kJettyHalfWidth + 0.7f) continue;
            // The camera looks in over the near coast.
            const bool hidesField = point.outward.y < -0.45f;
            // After a tall plant the next point can't have one, the second has an even chance and
            // the third is certain. Along the near coast the count stands still.
            if (!hidesField && ++sinceTall > 1 + random.Below(2)) {
                sinceTall = 0;
                Plant(plan.theme->tall, OnGround(place, kRimHeight));
                shadows.Disc(OnGround(place, kRimHeight + 0.01f), kTallShadow);
            } else if (random.Value() < 0.75f) {
                Plant(plan.theme->low, OnGround(place, kRimHeight));
                shadows.Disc(OnGround(place, kRimHeight + 0.01f), kLowShadow);
            }
        }
    }

    void StrewField() {
        const Vec2 lowest = plan.coast.Lowest(), highest = plan.coast.Highest();
        // With a camp the first row lies 6.2 + 1.89 = 8.09 inland. A plant strays by at most 1.35,
        // so it stays at least 6.74 from the near end and off the sand.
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
        // The rows lie 0.8, 2.4, 4 and 5.6 inland. With a stray of at most 0.53 the last one still
        // ends within the camp's 6.2.
        for (float z = plan.nearZ + kBeachSpacing / 2; z < plan.nearZ + kCampDepth - 0.5f;
             z += kBeachSpacing) {
            for (float x = plan.coast.Lowest().x; x < plan.coast.Highest().x; x += kBeachSpacing) {
                const Vec2 place = Vec2(x, z) + random.InUnitCircle() * (kBeachSpacing / 3);
                // The camp measures from the near coast, so nearZ is taken off first.
                if (plan.coast.Depth(place) < 0.4f || IsTakenByCamp(place - Vec2(0, plan.nearZ))) continue;
                if (random.Value() < 0.5f) {
                    Plant(finds, OnGround(place, kTurfHeight / 3));
                } else {
                    // Ripples bypass Plant, which would turn them at random; this way they all run
                    // in the same direction.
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
        // Two declarations in a row have a fixed order. As arguments of one call, the two draws
        // could be made in either order, depending on the compiler.
        const float turn = random.Range(0, 360), size = random.Range(0.8f, 1.15f);
        plants.Place(place, TurnAboutY(turn), Vec3(size)).Append(model);
    }

    const LevelPlan& plan;
    RandomStream random;
};

// A sunburst in a double ring. A field with no crowd would look bare without it.
void AddArena(Object& root, const LevelPlan& plan) {
    // Half of what lies beyond the camp. From nearZ = -20 to farZ = 30 that is (50 - 6.2) / 2 =
    // 21.9, with the middle at z = 8.1.
    const float halfLength = (plan.farZ - plan.nearZ - kCampDepth) / 2;
    const Vec2 middle{0, plan.farZ - halfLength};
    // On a narrow island the side coasts set the limit: if the middle is 12 from the coast, the
    // radius is 10.8.
    const float radius = std::min(halfLength, plan.coast.Depth(middle)) - kArenaMargin;
    MeshBuilder mesh;
    // Drawn with a radius of 1, and brought to size by the object's scale below.
    mesh.Detail(72).Lathe({}, std::array{Vec2(1, 0), Vec2(0.96f, 0)});
    mesh.Lathe({}, std::array{Vec2(0.93f, 0), Vec2(0.915f, 0)});
    mesh.Lathe({}, std::array{Vec2(0.24f, 0), Vec2(0.21f, 0)});
    for (int ray = 0; ray < kArenaRays; ++ray) {
        // Long and short blades take turns, 30 degrees apart. They start at 0.3, just outside the
        // inner ring.
        const Vec2 blade[] = {{-0.06f, 0.3f}, {0.06f, 0.3f}, {0, ray % 2 ? 0.58f : 0.82f}};
        mesh.Place({}, TurnAboutY(360.0f * ray / kArenaRays)).Polygon(blade, 0);
    }
    Object& arena = root.AddChild("Arena", OnGround(middle, kTurfHeight / 2));
    arena.SetLocalScale(radius);
    const Color paint = Lerp(plan.theme->grounds->environmentMaterials.front().top, plan.theme->shade, 0.3f);
    arena.Add<MeshRenderer>(mesh.Build(), MakeMaterial({.color = paint, .gloss = 0}));
}

}  // namespace

void BuildScenery(Object& root, const LevelPlan& plan) {
    Gardener gardener(plan);
    gardener.LineCoast();
    gardener.StrewField();
    if (plan.HasCamp()) gardener.StrewBeach();
    // The jetties join the plants' mesh, so they have to be added before it is built below.
    AddJetties(gardener.plants, plan);
    if (plan.type == LevelPlan::Type::Boss) AddArena(root, plan);

    root.AddChild("Scenery").Add<MeshRenderer>(gardener.plants.Build(),
                                               MakeMaterial({.gloss = 0, .givesWay = true}));
    root.AddChild("Shade").Add<MeshRenderer>(
        gardener.shadows.Build(), MakeMaterial({.color = theme::kInk.WithAlpha(0.16f), .lit = false}));
}

}  // namespace coil
