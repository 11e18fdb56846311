/*
 * Turns a model name and a colour into a small mesh. MakeDecoration looks the name up in a table
 * of drawing functions, hands the one it finds an empty MeshBuilder and builds what that leaves
 * behind. The functions keep no state of their own, but the builder does: detail, paint and
 * placement hold until they are set again, so the order of calls within a function matters. Shapes
 * are laid out around the origin with y up, and several models share a function that takes an
 * extra size, droop or snow setting.
 */
#include "content/levels/Decorations.h"

#include <map>

#include "platform/render/MeshBuilder.h"

// An island carries well over a hundred of these, so each has as few sides as still looks round.
namespace coil {
namespace {

constexpr Color kSnow = Color::Hex(0xf7fbff);
constexpr Color kCream = Color::Hex(0xfff3dc);
constexpr Color kFruit = Color::Hex(0xff5a45);
constexpr Color kPollen = Color::Hex(0xffc93c);
constexpr Color kEmber = Color::Hex(0xff8a2b);

Color Lighter(Color color, float share = 0.15f) {
    return Lerp(color, kWhite, share);
}

// A point of a circle around y.
Vec3 Around(float degrees, float radius, float height) {
    // Zero degrees points along +z, and the turn leaves the height as it is.
    return TurnAboutY(degrees) * Vec3(0, height, radius);
}

void Tree(MeshBuilder& mesh, Color color) {
    mesh.Detail(6).Paint(kDarkWood).Cone({}, {0, 1, 0}, 0.16f, 0.1f);
    mesh.Detail(12).Paint(color).Ellipsoid({0, 1.35f, 0}, {0.74f, 0.66f, 0.74f});
    mesh.Detail(10).Paint(Lighter(color)).Sphere({0.05f, 2.05f, 0}, 0.5f);
}

// The fruits sit in two staggered rings of three. Both rings lie about 0.78 from the crown's
// centre at y = 1.5, for example sqrt(0.52² + 0.58²) for the upper one. The crown's radius is 0.8,
// so roughly half of each fruit shows. Resize the crown and the rings have to move with it.
void FruitTree(MeshBuilder& mesh, Color color) {
    mesh.Detail(6).Paint(kDarkWood).Cone({}, {0, 1, 0}, 0.18f, 0.12f);
    mesh.Detail(12).Paint(color).Sphere({0, 1.5f, 0}, 0.8f);
    mesh.Detail(5).Paint(kFruit);
    for (int i = 0; i < 6; ++i) {
        mesh.Sphere(i % 2 ? Around(60.0f * i, 0.78f, 1.6f) : Around(60.0f * i, 0.52f, 2.08f), 0.13f);
    }
}

// Each tier starts 0.6 above the last but is 1.05 tall, so they overlap by 0.45 and no trunk shows
// between them. The bases are at 0.45, 1.05 and 1.65, with radii 0.8, 0.62 and 0.44.
void Tiers(MeshBuilder& mesh, Color color, bool snowy) {
    mesh.Detail(6).Paint(kDarkWood).Cylinder({}, {0, 0.6f, 0}, 0.13f).Detail(9);
    for (int tier = 0; tier < 3; ++tier) {
        const float base = 0.45f + 0.6f * tier, radius = 0.8f - 0.18f * tier;
        mesh.Paint(Lighter(color, 0.08f * tier)).Cone(kUp * base, kUp * (base + 1.05f), radius);
        // At 0.33 above its base the green cone has narrowed to about 0.69 of its radius. The snow
        // starts there at 0.73 and ends 0.05 higher, which keeps it just outside the green all the
        // way up.
        if (snowy) mesh.Paint(kSnow).Cone(kUp * (base + 0.33f), kUp * (base + 1.1f), radius * 0.73f);
    }
}

// Six leaves spread from the heart. A positive droop lowers their tips, as on the palm, and a
// negative one raises them, as on the fern, whose heart is on the ground. The builder is left
// placed at the last leaf, so whatever is drawn afterwards needs its own Place.
void Fronds(MeshBuilder& mesh, Color color, Vec3 heart, float length, float droop) {
    mesh.Detail(5);
    for (int i = 0; i < 6; ++i) {
        mesh.Paint(i % 2 ? color : Lighter(color)).Place(heart, FromEuler({droop, 60.0f * i, 0}));
        // The leaf is centred half its length out and is 0.55 of the length either way, so its
        // inner end reaches just past the heart and leaves no hole there.
        mesh.Ellipsoid({0, 0, length / 2}, Vec3(0.22f, 0.06f, 0.55f) * length);
    }
}

// The trunk bends because the sideways shift grows with the square of the joint: 0.025, 0.1,
// 0.225, 0.4. Each joint starts where the last one ended and widens upward, which leaves a step at
// every seam. The fronds come last because they move the builder's placement.
void Palm(MeshBuilder& mesh, Color color) {
    Vec3 foot{};
    for (int joint = 1; joint <= 4; ++joint) {
        const Vec3 top{0.025f * joint * joint, 0.55f * joint, 0};
        mesh.Detail(6).Paint(joint % 2 ? kWood : kWood.Shaded(0.86f)).Cone(foot, top, 0.12f, 0.16f);
        foot = top;
    }
    mesh.Paint(kDarkWood).Sphere(foot + kUp * 0.05f, 0.17f);
    Fronds(mesh, color, foot + kUp * 0.1f, 1.15f, 16);
}

void Cactus(MeshBuilder& mesh, Color color) {
    mesh.Detail(8).Paint(color).Capsule({}, {0, 1.7f, 0}, 0.27f).Paint(Lighter(color, 0.1f));
    for (const Vec3& elbow : {Vec3(0.58f, 0.8f, 0), Vec3(-0.55f, 1.05f, 0)}) {
        // An arm runs level from the trunk's axis to the elbow, then half a unit up. The upright
        // part is a little thicker, so it covers the corner.
        mesh.Cylinder(kUp * elbow.y, elbow, 0.16f).Capsule(elbow, elbow + kUp * 0.5f, 0.17f);
    }
    mesh.Detail(5).Paint(Color::Hex(0xff7fb0)).Sphere({0, 2, 0}, 0.12f);
}

void Column(MeshBuilder& mesh, Color color) {
    mesh.Paint(color.Shaded(0.9f)).Box({0, 0.12f, 0}, {0.85f, 0.24f, 0.85f});
    mesh.Detail(10).Paint(color).Cone({}, {0, 1.9f, 0}, 0.32f, 0.26f).Torus({0, 1.78f, 0}, 0.28f, 0.07f);
    mesh.Box({0, 1.97f, 0}, {0.78f, 0.2f, 0.78f}, 0.04f);
}

// Thicker stems go with taller tips: at size 1 a tip 2 high has a girth of 0.3, and one 0.8 high
// about 0.19. Each crystal widens up to a shoulder at three quarters of its length, then closes to
// a point in a paler colour. Size scales lengths and girths alike, so shards keep the proportions
// of crystals.
void Crystals(MeshBuilder& mesh, Color color, float size) {
    const Vec3 tips[] = {{0.05f, 2, 0}, {0.6f, 1.15f, 0.2f}, {-0.55f, 1.3f, -0.15f}, {0.05f, 0.8f, -0.6f}};
    mesh.Detail(5);
    for (const Vec3& tip : tips) {
        const Vec3 shoulder = tip * (0.75f * size);
        const float girth = (0.12f + 0.09f * tip.y) * size;
        mesh.Paint(color).Cone({}, shoulder, girth * 0.7f, girth);
        mesh.Paint(Lighter(color, 0.45f)).Cone(shoulder, tip * size, girth);
    }
}

void Toadstool(MeshBuilder& mesh, Color color) {
    // Pairs of radius and height, from the middle of the underside out to the edge and back to the
    // middle of the top.
    const Vec2 cap[] = {{0, 1.25f}, {0.85f, 1.25f}, {0.84f, 1.45f}, {0.66f, 1.75f}, {0.36f, 1.93f}, {0, 2}};
    mesh.Detail(8).Paint(kCream).Cone({}, {0, 1.3f, 0}, 0.3f, 0.2f);
    mesh.Detail(12).Paint(color).Lathe({}, cap).Detail(8).Paint(kCream);
    // A hair above the cap's top at y = 2, or the two surfaces would flicker through each other.
    mesh.Disc({0, 2.005f, 0}, 0.16f);
    for (int i = 0; i < 6; ++i) {
        // The spots lie on the cap's slope between (0.66, 1.75) and (0.36, 1.93), which falls at
        // about 31 degrees. The tilt of 33 and the height of 1.84 keep them just clear of it, so
        // they must follow any change to the profile.
        mesh.Place(Around(60.0f * i, 0.55f, 1.84f), FromEuler({33, 60.0f * i, 0})).Disc({}, 0.14f);
    }
}

void Spire(MeshBuilder& mesh, Color color) {
    mesh.Detail(7).Paint(color).Cone({}, {0, 1.7f, 0}, 0.62f, 0.24f);
    mesh.Paint(Lighter(color)).Cone({0.42f, 0, -0.2f}, {0.5f, 0.9f, -0.25f}, 0.36f, 0.1f);
    mesh.Paint(kEmber).Ellipsoid({0, 1.68f, 0}, {0.27f, 0.16f, 0.27f});
    mesh.Capsule({0, 1.62f, -0.2f}, {0, 1.1f, -0.33f}, 0.08f);
}

void Bush(MeshBuilder& mesh, Color color) {
    mesh.Detail(11).Paint(color).Ellipsoid({0, 0.2f, 0}, {0.42f, 0.38f, 0.42f});
    mesh.Detail(9).Paint(Lighter(color)).Sphere({0.36f, 0.13f, 0.05f}, 0.27f);
}

// The light alone hardly shades a pale stone, so it is painted darker where it meets the ground and
// lighter on top.
void Rock(MeshBuilder& mesh, Color color) {
    mesh.Detail(11).Paint(color.Shaded(0.78f)).Ellipsoid({0, 0.06f, 0}, {0.44f, 0.24f, 0.36f});
    mesh.Paint(color).Ellipsoid({-0.02f, 0.13f, -0.02f}, {0.39f, 0.3f, 0.31f});
    mesh.Detail(9).Paint(Lighter(color, 0.4f)).Ellipsoid({-0.05f, 0.25f, -0.04f}, {0.26f, 0.16f, 0.21f});
    mesh.Detail(7).Paint(color.Shaded(0.84f)).Ellipsoid({0.38f, 0.03f, 0.14f}, {0.2f, 0.15f, 0.2f});
    mesh.Paint(Lighter(color, 0.3f)).Ellipsoid({0.36f, 0.09f, 0.12f}, {0.13f, 0.1f, 0.13f});
}

void Flower(MeshBuilder& mesh, Color color) {
    mesh.Detail(6).Paint(color);
    for (int i = 0; i < 5; ++i) mesh.Disc(Around(72.0f * i, 0.095f, 0.02f), 0.07f);
    // Raised above the petals, which all lie at 0.02, so that it covers their inner ends.
    mesh.Paint(kPollen).Disc({0, 0.035f, 0}, 0.055f);
}

void Tuft(MeshBuilder& mesh, Color color) {
    mesh.Detail(3).Paint(color);
    for (int i = 0; i < 3; ++i) {
        mesh.Cone(Around(120.0f * i, 0.04f, 0), Around(120.0f * i, 0.14f, 0.24f), 0.055f);
    }
}

void Pebbles(MeshBuilder& mesh, Color color) {
    mesh.Detail(7).Paint(color).Ellipsoid({}, {0.14f, 0.07f, 0.11f});
    mesh.Ellipsoid({0.22f, 0, 0.08f}, {0.08f, 0.05f, 0.07f});
}

void Snowflake(MeshBuilder& mesh, Color color) {
    mesh.Detail(4).Paint(color);
    for (int i = 0; i < 6; ++i) {
        // The disc is squeezed across and turned so that its long side points outward. It lies as
        // far out as its radius, 0.14, so the six arms meet in the middle.
        mesh.Place(Around(60.0f * i, 0.14f, 0.02f), TurnAboutY(60.0f * i), {0.35f, 1, 1}).Disc({}, 0.14f);
    }
}

void Starfish(MeshBuilder& mesh, Color color) {
    mesh.Detail(4).Paint(color);
    for (int i = 0; i < 5; ++i) mesh.Cone({}, Around(72.0f * i, 0.27f, 0), 0.095f, 0.03f);
    mesh.Detail(5).Paint(Lighter(color, 0.3f)).Ellipsoid({}, Vec3(0.11f));
}

void Shell(MeshBuilder& mesh, Color color) {
    mesh.Detail(4);
    for (int rib = -2; rib <= 2; ++rib) {
        const Vec3 tip = Around(22.0f * rib, 0.3f - 0.012f * rib * rib, 0);
        // The remainder is -1 for rib -1, which still counts as true, so the colours alternate
        // alike on both sides. The outer ribs are shorter, 0.252 against 0.3 in the middle, which
        // rounds the shell's edge.
        mesh.Paint(rib % 2 ? Lighter(color, 0.5f) : color).Cone({}, tip, 0.03f, 0.07f);
    }
}

void Ripples(MeshBuilder& mesh, Color color) {
    mesh.Detail(8).Paint(color);
    for (const Vec3& place : {Vec3(-0.15f, 0.004f, 0.1f), Vec3(0.18f, 0.004f, -0.1f)}) {
        mesh.Place(place, kNoRotation, {1, 1, 0.13f}).Disc({}, 0.36f);
    }
}

}  // namespace

// The table is made once, on the first call, and its keys are literals, so the views in it stay
// valid. Lambdas without captures fit the same function pointer as the plain functions and fix the
// extra argument. An unknown name returns before a builder is made.
MeshPtr MakeDecoration(std::string_view model, Color color) {
    static const std::map<std::string_view, void (*)(MeshBuilder&, Color)> kModels{
        {"tree", Tree},
        {"fruitTree", FruitTree},
        {"pine", [](MeshBuilder& mesh, Color tint) { Tiers(mesh, tint, false); }},
        {"snowyPine", [](MeshBuilder& mesh, Color tint) { Tiers(mesh, tint, true); }},
        {"palm", Palm},
        {"cactus", Cactus},
        {"column", Column},
        {"crystals", [](MeshBuilder& mesh, Color tint) { Crystals(mesh, tint, 1); }},
        {"toadstool", Toadstool},
        {"spire", Spire},
        {"bush", Bush},
        {"rock", Rock},
        {"fern", [](MeshBuilder& mesh, Color tint) { Fronds(mesh, tint, {}, 0.6f, -35); }},
        {"shards", [](MeshBuilder& mesh, Color tint) { Crystals(mesh, tint, 0.4f); }},
        {"flower", Flower},
        {"tuft", Tuft},
        {"pebbles", Pebbles},
        {"snowflake", Snowflake},
        {"starfish", Starfish},
        {"shell", Shell},
        {"ripples", Ripples},
    };
    const auto found = kModels.find(model);
    if (found == kModels.end()) return nullptr;
    MeshBuilder mesh;
    found->second(mesh, color);
    return mesh.Build();
}

}  // namespace coil
