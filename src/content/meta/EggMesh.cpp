/*
 * Turns one JSON entry into an egg mesh: a lathed shell, then a marking, then an ornament. Profile
 * gives the shell's outline, and the bands, decals and zigzag strokes take their positions from
 * it, so a change to the outline carries them along. Ornaments use fixed offsets from the tip or
 * the middle instead. Markings and ornaments share one signature, so names in the JSON pick a
 * function from a table. They write into the same MeshBuilder, whose paint, detail and placement
 * stay set from one shape to the next.
 */
#include "content/meta/EggMesh.h"

#include "content/kit/Theme.h"
#include "platform/core/Json.h"
#include "platform/render/MeshBuilder.h"

// Heights on the shell are shares, from 0 at its foot to 1 at its tip.
namespace coil {
namespace {

constexpr float kTip = kBoardEggHeight;
// The shell's radius at mid-height.
constexpr float kGirth = 0.74f;
// The radius shrinks by this share towards the tip and swells by it towards the foot: the factor
// is 0.92 at height 0.75 and 1.08 at height 0.25.
constexpr float kTaper = 0.16f;
// Paint stands this far off the shell.
constexpr float kPaintLift = 0.015f;
constexpr int kShellSides = 28;
constexpr int kSmallSides = 10;

// The shell's (radius, y) at a height.
Vec2 Profile(float height) {
    const float offCenter = 2 * height - 1;
    // A half circle over the height, 0 at both ends and 1 in the middle. The max keeps a height
    // just past either end from asking for the root of a negative number.
    const float roundness = std::sqrt(std::max(0.0f, 1 - offCenter * offCenter));
    return {kGirth * roundness * (1 - kTaper * offCenter), kTip * height};
}

// Turn 0 faces the camera.
Vec3 OnShell(float turn, float height) {
    return TurnAboutY(turn) * Vec3(0, Profile(height).y, -Profile(height).x);
}

// The lift widens the radius and leaves y alone, so a lifted band stands out sideways from the
// shell.
void AddBand(MeshBuilder& mesh, float from, float to, float lift) {
    // The whole shell gets 2 + 18 = 20 steps, a stripe 0.1 high gets 2 + 1 = 3.
    const int steps = 2 + static_cast<int>((to - from) * 18);
    std::vector<Vec2> profile;
    for (int i = 0; i <= steps; ++i) {
        // Closer together at the ends, where the shell bends most.
        const float along = (1 - std::cos(kPi * i / steps)) / 2;
        profile.push_back(Profile(Lerp(from, to, along)) + Vec2(lift, 0));
    }
    mesh.Detail(kShellSides).Lathe({}, profile);
}

// A flat shape whose corners lie at the given radii in turn, pressed onto the shell.
Mesh Decal(float turn, float height, int corners, Vec2 radii, Color color) {
    const Vec3 center = OnShell(turn, height);
    const Vec3 core{0, kTip * 0.45f, 0};
    // A normal on a tall ellipsoid leans upwards less than the line from its middle does. For
    // half-sizes 0.74 and 0.975 its y shrinks by the square of their ratio, about 0.58, so 0.6
    // comes close.
    const Quat facing = LookAlong((center - core) * Vec3(1, 0.6f, 1));
    const auto press = [&](Vec2 offset) {
        // The offset is taken on a flat plane, then moved to the shell's radius at the resulting
        // y, in the same direction from the axis. A point on the axis has no such direction, so
        // decals must keep clear of the tip.
        const Vec3 point = center + facing * Vec3(offset, 0);
        const Vec2 shell = Profile(Clamp01(point.y / kTip));
        const Vec3 pressed = Unit({point.x, 0, point.z}) * shell.x + kUp * shell.y;
        const Vec3 normal = Unit((pressed - core) * Vec3(1, 0.6f, 1));
        // Flat triangles cut below the curve between their corners, hence twice the lift of a
        // band.
        return Vertex{pressed + normal * (2 * kPaintLift), normal, color};
    };
    Mesh decal{.vertices = {press({})}};
    for (int i = 0; i < corners; ++i) {
        const float angle = 2 * kPi * i / corners;
        // Corner 0 points up. Even corners take the first radius and odd ones the second, so two
        // different radii need an even number of corners.
        decal.vertices.push_back(press(Vec2(std::sin(angle), std::cos(angle)) * radii[i % 2]));
        // A fan around vertex 0. The modulo closes it: with 4 corners the last triangle is {0, 4,
        // 1}.
        decal.indices.insert(decal.indices.end(), {0, i + 1u, (i + 1) % corners + 1u});
    }
    return decal;
}

void Scatter(MeshBuilder& mesh, int corners, Vec2 radii, Color color) {
    // Turn, height and size.
    constexpr Vec3 kSpots[] = {{-14, 0.8f, 0.85f}, {32, 0.52f, 1.1f}, {-36, 0.46f, 1},    {78, 0.76f, 0.8f},
                               {-88, 0.7f, 0.9f},  {96, 0.42f, 1},    {170, 0.78f, 0.9f}, {4, 0.24f, 0.7f}};
    for (const Vec3& spot : kSpots) mesh.Append(Decal(spot.x, spot.y, corners, radii * spot.z, color));
}

void Spots(MeshBuilder& mesh, Color color) {
    Scatter(mesh, 16, Vec2(0.19f), color);
}

void Stars(MeshBuilder& mesh, Color color) {
    // Ten corners with alternating radii give five points.
    Scatter(mesh, 10, {0.27f, 0.12f}, color);
}

void Diamonds(MeshBuilder& mesh, Color color) {
    // The longer radius falls on the corners above and below, the shorter on those at the sides.
    Scatter(mesh, 4, {0.28f, 0.19f}, color);
}

// The colour goes unnamed because Decorate has already set it as the paint.
void Stripes(MeshBuilder& mesh, Color) {
    for (const float from : {0.3f, 0.54f, 0.77f}) AddBand(mesh, from, from + 0.1f, kPaintLift);
}

void Rainbow(MeshBuilder& mesh, Color) {
    using namespace theme;
    constexpr float kBand = 0.12f;
    // Six bands of 0.12 run from 0.18 to 0.9, each starting where the last one ended.
    float from = 0.18f;
    for (const Color color : {kPurple, kSnake, kBuy, kCoin, kVideo, kRed}) {
        AddBand(mesh.Paint(color), from, from + kBand, kPaintLift);
        from += kBand;
    }
}

void Zigzag(MeshBuilder& mesh, Color) {
    // This must be even: corner 14 then leans the same way as corner 0 and, a full 360 degrees on,
    // meets it.
    constexpr int kStrokes = 14;
    for (const float height : {0.42f, 0.72f}) {
        const auto corner = [=](int i) {
            return OnShell(360.0f * i / kStrokes, height + (i % 2 ? 0.06f : -0.06f));
        };
        for (int i = 0; i < kStrokes; ++i) mesh.Detail(6).Capsule(corner(i), corner(i + 1), 0.06f);
    }
}

// Decorate calls its function without a check, so an egg with no ornament still needs one to call.
void None(MeshBuilder&, Color) {}

void Sprout(MeshBuilder& mesh, Color) {
    mesh.Capsule({0, kTip - 0.1f, 0}, {0, kTip + 0.2f, 0}, 0.05f);
    for (const float side : kBothSides) {
        mesh.Place({0, kTip + 0.18f, 0}, TurnAbout(kForward, side * 25));
        mesh.Ellipsoid({side * 0.3f, 0, 0}, {0.32f, 0.06f, 0.18f});
    }
}

void Ears(MeshBuilder& mesh, Color) {
    for (const float side : kBothSides) {
        // The root is sunk in the shell, which is about 0.55 wide from the axis at that height, so
        // no gap shows at the base.
        mesh.Cone({side * 0.28f, kTip - 0.42f, 0}, {side * 0.62f, kTip + 0.3f, 0.1f}, 0.3f, 0.03f);
    }
}

void Feelers(MeshBuilder& mesh, Color) {
    for (const float side : kBothSides) {
        const Vec3 end{side * 0.42f, kTip + 0.36f, 0.1f};
        mesh.Capsule({side * 0.12f, kTip - 0.1f, 0}, end, 0.04f).Sphere(end, 0.13f);
    }
}

void Crystals(MeshBuilder& mesh, Color) {
    constexpr Vec2 kShard[] = {{0.1f, 0}, {0.18f, 0.5f}, {0, 0.78f}};
    for (const float lean : {-42.0f, 0.0f, 42.0f}) {
        // Each shard starts 0.25 below the tip, inside the shell, and five sides give it facets.
        mesh.Place({0, kTip - 0.25f, 0}, FromEuler({12, 0, lean})).Detail(5).Lathe({}, kShard);
    }
}

void Horns(MeshBuilder& mesh, Color) {
    for (const float side : kBothSides) {
        const Vec3 bend{side * 0.68f, kTip - 0.15f, 0};
        // The ball has the radius at which both cones meet, and so fills the joint at the bend.
        mesh.Cone({side * 0.3f, kTip - 0.48f, 0}, bend, 0.2f, 0.14f).Sphere(bend, 0.14f);
        mesh.Cone(bend, {side * 0.6f, kTip + 0.4f, 0.15f}, 0.14f);
    }
}

void Wings(MeshBuilder& mesh, Color) {
    for (const float side : kBothSides) {
        for (const float lift : {5.0f, 32.0f, 58.0f}) {
            mesh.Place({side * 0.55f, kTip * 0.52f, 0}, FromEuler({45, 0, side * lift}));
            // Centre and length both grow by lift / 400, 0.0125 for the lowest feather and 0.145
            // for the highest, so the upper ones reach further.
            mesh.Ellipsoid({side * (0.26f + lift / 400), 0, 0}, {0.32f + lift / 400, 0.12f, 0.07f});
        }
    }
}

void Ring(MeshBuilder& mesh, Color) {
    // The shell is at most about 0.75 from the axis, so a ring of radius 1 floats clear of it.
    mesh.Place({0, kTip * 0.52f, 0}, FromEuler({25, 0, 18})).Detail(kShellSides).Torus({}, 1, 0.08f);
}

void Crown(MeshBuilder& mesh, Color color) {
    constexpr int kPoints = 6;
    mesh.Place({0, kTip - 0.16f, 0}, TurnAbout(kRight, 12)).Detail(16).Torus({}, 0.36f, 0.1f).Detail(8);
    for (int i = 0; i < kPoints; ++i) {
        const Vec3 out = TurnAboutY(360.0f * i / kPoints) * kForward;
        const Vec3 point = out * 0.48f + kUp * 0.48f;
        // The colour has to be set again for each point, since the bead before it left the paint
        // white.
        mesh.Paint(color).Cone(out * 0.33f, point, 0.16f, 0.03f).Paint(kWhite).Sphere(point, 0.075f);
    }
}

using Decoration = void (*)(MeshBuilder&, Color);

// Detail is set anew because AddBand leaves the builder at kShellSides. The colour is also handed
// over, for decals that carry their own and for shapes that switch paint midway.
void Decorate(MeshBuilder& mesh, Decoration decoration, Color color) {
    decoration(mesh.Paint(color).Detail(kSmallSides), color);
}

}  // namespace

MeshPtr ReadEggMesh(const Json& entry) {
    const auto marking = entry["marking"].OneOf<Decoration>({{"spots", Spots},
                                                             {"stripes", Stripes},
                                                             {"zigzag", Zigzag},
                                                             {"stars", Stars},
                                                             {"diamonds", Diamonds},
                                                             {"rainbow", Rainbow}});
    const auto ornament = entry["ornament"].OneOf<Decoration>({{"none", None},
                                                               {"sprout", Sprout},
                                                               {"ears", Ears},
                                                               {"feelers", Feelers},
                                                               {"crystals", Crystals},
                                                               {"horns", Horns},
                                                               {"wings", Wings},
                                                               {"ring", Ring},
                                                               {"crown", Crown}});
    MeshBuilder mesh;
    AddBand(mesh.Paint(entry.Get<Color>("shell")), 0, 1, 0);
    Decorate(mesh, marking, entry.Get<Color>("markingColor"));
    // The ornament comes last: many ornaments move the builder with Place, and bands or strokes
    // added afterwards would be moved too.
    Decorate(mesh, ornament, entry.Get<Color>("ornamentColor"));
    return mesh.Build();
}

}  // namespace coil
