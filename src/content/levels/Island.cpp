/*
 * Builds an island from its plan: what is seen, what bodies stand on and what holds them in. The
 * visible edge comes from sweeping cross-sections around the finer smoothCoast, while walls and
 * turf use the coarser coast. Collision is kept apart from drawing, as one flat floor box and a
 * wall for each piece of the coast. BuildIsland returns the EnvironmentColor that holds the
 * renderers of ground and cliff.
 */
#include "content/levels/Island.h"

#include "content/kit/Fittings.h"
#include "content/levels/Harbour.h"
#include "content/levels/Sea.h"
#include "foundation/Layers.h"
#include "foundation/Tags.h"
#include "levels/EnvironmentColor.h"
#include "platform/physics/Collider.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/Renderer.h"

namespace coil {
namespace {

constexpr float kWallThickness = 2;
// Neighbouring walls overlap by this much, so that no ray slips through a joint.
constexpr float kWallOverlap = 0.04f;
constexpr float kFloorThickness = 2;
constexpr float kFloorMargin = 3;
constexpr float kCheckerSize = 1.5f;

// A point of a cross-section through the coast.
struct Ledge {
    float out, height;
    Color color;
};

constexpr Color Shade(float brightness) {
    return kWhite.Shaded(brightness);
}

// Its colours multiply the turf's.
std::array<Ledge, 5> Rim(Color shade) {
    const auto shaded = [shade](float share) { return Lerp(kWhite, shade, share); };
    return {{{0.1f, kTurfHeight, shaded(0.45f)},
             {0.2f, kRimHeight, shaded(0.22f)},
             {kRimWidth - 0.15f, kRimHeight, shaded(0.16f)},
             {kRimWidth, -0.06f, shaded(0.26f)},
             {kRimWidth + 0.04f, -0.3f, shaded(0.4f)}}};
}

// Two ledges only 0.02 apart make a sharp change of colour, as at -0.8 and -0.82, while wider gaps
// blend from one to the next. No two neighbours may coincide, as Sweep could find no normal for
// them.
constexpr Ledge kCliff[] = {
    {kRimWidth - 0.12f, -0.2f, Shade(0.6f)},   {kRimWidth - 0.1f, -0.5f, Shade(1)},
    {kRimWidth - 0.08f, -0.8f, Shade(1)},      {kRimWidth - 0.08f, -0.82f, Shade(0.86f)},
    {kRimWidth - 0.05f, -1.05f, Shade(0.86f)}, {kRimWidth - 0.05f, -1.07f, Shade(0.97f)},
    {kRimWidth + 0.1f, -3, Shade(0.7f)}};
constexpr Color kShallows = Color::Hex(0xc8f6ff);
// Begins well inside the cliff, so that its inner edge stays hidden while the surf swells. At 30
// units from the origin the swell of 1.2 percent moves it by 0.36, and the cliff covers at least
// 0.38.
constexpr Ledge kSurf[] = {{kRimWidth - 0.5f, 0, kWhite},
                           {kRimWidth + 0.36f, 0, kWhite},
                           {kRimWidth + 0.4f, 0, kShallows.WithAlpha(0.55f)},
                           {kRimWidth + 0.95f, 0, kShallows.WithAlpha(0.45f)},
                           {kRimWidth + 1.0f, 0, kShallows.WithAlpha(0.22f)},
                           {kRimWidth + 2.0f, 0, kShallows.WithAlpha(0)}};

// Draws a cross-section, given from the land toward the sea, all the way round.
MeshPtr Sweep(const Coastline& coast, std::span<const Ledge> section) {
    auto mesh = std::make_shared<Mesh>();
    const auto around = static_cast<std::uint32_t>(coast.Points().size());
    for (size_t i = 0; i + 1 < section.size(); ++i) {
        const Ledge &inner = section[i], &outer = section[i + 1];
        const auto first = static_cast<std::uint32_t>(mesh->vertices.size());
        for (std::uint32_t step = 0; step < around; ++step) {
            const Coastline::Point& point = coast.Points()[step];
            // At right angles to the strip: a level strip gives straight up, a sheer drop gives
            // straight out to sea.
            const Vec3 normal =
                Unit(OnGround(point.outward * (inner.height - outer.height), outer.out - inner.out));
            for (const Ledge& ledge : {inner, outer}) {
                mesh->vertices.push_back({OnGround(point.Out(ledge.out), ledge.height), normal, ledge.color});
            }
            // Vertices come in pairs, inner then outer. The remainder joins the last point to the
            // first and closes the ring. The triangles face outward because the points run
            // counter-clockwise and the section runs seaward; reversing either one would turn them
            // over.
            const std::uint32_t here = first + 2 * step, next = first + 2 * ((step + 1) % around);
            mesh->indices.insert(mesh->indices.end(), {here, next, here + 1, next, next + 1, here + 1});
        }
    }
    return mesh;
}

Renderer& AddSurface(Object& root, std::string name, MeshPtr mesh, const Material& material) {
    return root.AddChild(std::move(name)).Add<MeshRenderer>(std::move(mesh), MakeMaterial(material));
}

void AddSurf(Object& root, const LevelPlan& plan) {
    Object& waterline = root.AddChild("Waterline");
    const Material foam{.color = kWhite.WithAlpha(0.95f), .lit = false};
    // The surf hangs under the waterline object rather than the root, as the moorings do, so that
    // what moves the waterline moves them together.
    Object& surf = AddSurface(waterline, "Surf", Sweep(plan.smoothCoast, kSurf), foam).Owner();
    kit::Loop(surf, Clip().Scale(surf, 1, 1.012f, {.seconds = 3.5f, .ease = Ease::Pulse}));
    AddMoorings(waterline, plan);
    root.Add<Shore>(plan.coast, waterline, plan.theme->sea);
}

// Bodies stand on one plain box, which is cheapest. The walls give the island its shape.
void AddFloor(Object& root, const Coastline& coast) {
    // Half a thickness down, so that the top of the box is exactly at y = 0.
    Object& floor =
        root.AddChild("Floor", OnGround((coast.Lowest() + coast.Highest()) / 2.0f, -kFloorThickness / 2));
    floor.SetLayer(layers::kGround);
    // The margin reaches past the outer side of the walls, so there is no open edge at their foot.
    floor.Add<BoxCollider>().size =
        OnGround(coast.Highest() - coast.Lowest() + 2 * kFloorMargin, kFloorThickness);
}

void AddWalls(Object& root, const Coastline& coast) {
    Object& walls = root.AddChild("Walls");
    for (size_t i = 0; i < coast.Points().size(); ++i) {
        // The coast runs counter-clockwise, so the right of each piece is the sea. The walls
        // thicken outward and their inner faces follow the coast itself. After wraps round, so the
        // last wall closes the ring.
        AddWall(walls, coast.Points()[i].at, coast.After(i).at, kWallThickness);
    }
}

}  // namespace

// The two places must differ, because the wall's heading comes from the line between them.
Object& AddWall(Object& parent, Vec2 from, Vec2 to, float thickness) {
    Object& wall = parent.AddChild("Wall", OnGround((from + to) / 2.0f));
    wall.SetLocalRotation(LookAlong(OnGround(to - from)));
    wall.SetLayer(layers::kWall);
    wall.SetTag(tags::kNotWalkable);
    BoxCollider& box = wall.Add<BoxCollider>();
    // Runs from -2, the underside of the floor, up to 12, so nothing gets out beneath it. The
    // shift by half a thickness puts the left face on the line from one place to the other.
    box.center = {thickness / 2, (kWallHeight - kFloorThickness) / 2, 0};
    box.size = {thickness, kWallHeight + kFloorThickness, Distance(from, to) + 2 * kWallOverlap};
    // Bodies pushed against the wall slide along it instead of sticking.
    box.friction = 0;
    return wall;
}

EnvironmentColor& BuildIsland(Object& root, const LevelPlan& plan) {
    const Coastline& coast = plan.coast;
    const Color shade = plan.theme->shade;
    const Material plain{.gloss = 0};
    const Material checkered{.pattern = Pattern::Checker,
                             .patternColor = shade.WithAlpha(0.11f),
                             .patternSize = kCheckerSize,
                             .gloss = 0};
    // Made from the coarser coast, whose corners differ a little from the rim's. The overlap hides
    // the difference.
    const MeshPtr turf = MeshBuilder().Polygon(coast.Widened(kTurfOverlap), kTurfHeight).Build();

    EnvironmentColor& colors = root.Add<EnvironmentColor>();
    colors.data = plan.theme->grounds;
    colors.topRendererers = {AddSurface(root, "Turf", turf, checkered),
                             AddSurface(root, "Rim", Sweep(plan.smoothCoast, Rim(shade)), plain)};
    colors.bottomRendererers = {AddSurface(root, "Cliff", Sweep(plan.smoothCoast, kCliff), plain)};
    AddSurf(root, plan);
    AddFloor(root, coast);
    AddWalls(root, coast);
    return colors;
}

}  // namespace coil
