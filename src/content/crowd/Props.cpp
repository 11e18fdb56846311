/*
 * Builds breakable props, each from a core piece and a ring of equal spokes. LoadProps makes the
 * six looks once, and each "prop" entry picks one of them. BuildProp then gives every piece its
 * own rigid body, collects the bodies in BreakableObjects and hands them to Tumble. The pieces
 * must therefore be there before the bodies are collected, and the bodies before Tumble is added.
 */
#include "content/Content.h"
#include "content/crowd/Anatomy.h"
#include "content/crowd/Species.h"
#include "content/crowd/Tumble.h"
#include "content/kit/Fittings.h"
#include "content/kit/Theme.h"
#include "crowd/BreakableObjects.h"
#include "foundation/Layers.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"

namespace coil {
namespace {

using namespace anatomy;

constexpr Color kWood = Color::Hex(0xe5a95f);
constexpr Color kDarkWood = Color::Hex(0xb0703a);
constexpr Color kLeaf = Color::Hex(0x2fae6b);
constexpr float kPieceMass = 0.3f;
// The pieces are out of sight well before the prop is destroyed.
constexpr float kLitterSeconds = 2.5f;
// A prop of scale 1 gets the limits 0.88 and 1.12.
constexpr float kSizeSpread = 0.12f;

// A mesh about its own middle, and where that is in the whole prop.
struct Piece {
    MeshPtr mesh;
    // For a spoke, this is its place before it is turned about the prop, so forward means outward.
    Vec3 at;
};

// A prop is one piece in the middle and a ring of others, all alike.
struct PropLook {
    std::string name;
    // The crumbs start in this colour.
    Color color;
    Piece core;
    Piece spoke;
    int spokes;
};

PropLook Crate() {
    MeshBuilder side, lid;
    side.Paint(kWood).Box({}, {0.8f, 0.8f, 0.08f}).Paint(kDarkWood);
    // The strips are 0.14 wide about 0.37, so the frame ends at 0.44 and the panel is 0.88 across.
    for (const float edge : {-0.37f, 0.37f}) {
        side.Box({edge, 0, 0.02f}, {0.14f, 0.88f, 0.1f}).Box({0, edge, 0.02f}, {0.88f, 0.14f, 0.1f});
    }
    // The brace lies 0.01 behind the frame, so that their faces do not coincide where they cross.
    side.Place({}, TurnAbout(kForward, 45)).Box({0, 0, 0.01f}, {1, 0.13f, 0.1f});
    // The lid is the same panel, turned so that its framed face looks up.
    lid.Place({}, TurnAbout(kRight, -90)).Append(*side.Build());
    // Half of 0.88 is 0.44, so the sides stand on the ground.
    return {"crate", kWood, {lid.Build(), {0, 0.82f, 0}}, {side.Build(), {0, 0.44f, 0.38f}}, 4};
}

PropLook Barrel() {
    MeshBuilder stave, hoops;
    // Seven of these stand about 0.25 apart and each is 0.48 wide, so they overlap and leave no
    // gaps.
    stave.Detail(8).Paint(kDarkWood).Ellipsoid({}, {0.24f, 0.56f, 0.17f});
    hoops.Paint(kWood).Cylinder(kDown * 0.45f, kUp * 0.53f, 0.34f).Paint(theme::kMuted).Detail(14);
    // The hoops reach out to 0.48, past the staves at 0.46, so they show all the way round.
    for (const float y : {-0.26f, 0.26f}) hoops.Torus(kUp * y, 0.43f, 0.05f);
    hoops.Paint(kDarkWood).Torus(kUp * 0.51f, 0.35f, 0.06f);
    return {"barrel", kDarkWood, {hoops.Build(), {0, 0.5f, 0}}, {stave.Build(), {0, 0.5f, 0.29f}}, 7};
}

PropLook Pumpkin() {
    MeshBuilder lobe, stalk;
    lobe.Detail(10).Paint(theme::kVideo).Ellipsoid({}, {0.26f, 0.38f, 0.32f});
    // The stalk goes down to 0.56 in the whole prop, well below the tops of the lobes at 0.75.
    stalk.Detail(6).Paint(kLeaf).Cone(kDown * 0.2f, {0.05f, 0.2f, 0}, 0.12f, 0.06f);
    stalk.Ellipsoid({0.18f, 0.02f, 0.1f}, {0.2f, 0.04f, 0.14f});
    return {"pumpkin", theme::kVideo, {stalk.Build(), {0, 0.76f, 0}}, {lobe.Build(), {0, 0.37f, 0.24f}}, 6};
}

PropLook Cactus() {
    MeshBuilder arm, trunk;
    // The arm starts 0.13 from the axis once it is placed, inside the trunk of radius 0.23, so no
    // gap shows.
    arm.Detail(8).Paint(kLeaf).Capsule({0, -0.15f, -0.25f}, {0, -0.15f, 0.08f}, 0.13f);
    arm.Capsule({0, -0.15f, 0.08f}, {0, 0.25f, 0.08f}, 0.14f);
    trunk.Detail(10).Paint(kLeaf).Capsule(kDown * 0.6f, kUp * 0.5f, 0.23f);
    trunk.Detail(6).Paint(theme::kRed).Sphere(kUp * 0.74f, 0.12f);
    return {"cactus", kLeaf, {trunk.Build(), {0, 0.7f, 0}}, {arm.Build(), {0, 0.75f, 0.38f}}, 2};
}

PropLook Ice() {
    const auto crystal = [](Color color, float size, float tilt) {
        MeshBuilder mesh;
        // The tilt and the size apply to both cones that follow. A positive tilt leans the crystal
        // outward, as the spokes are modelled facing forward.
        mesh.Detail(5).Paint(color).Place({}, TurnAbout(kRight, tilt), Vec3(size));
        return mesh.Cone(kDown * 0.6f, kUp * 0.35f, 0.18f, 0.27f)
            .Cone(kUp * 0.35f, kUp * 0.75f, 0.27f)
            .Build();
    };
    return {"ice",
            theme::kSky,
            {crystal(Color::Hex(0xb5efff), 1, 0), {0, 0.58f, 0}},
            {crystal(theme::kSky, 0.62f, 32), {0, 0.3f, 0.34f}},
            4};
}

PropLook Mushroom() {
    const auto toadstool = [](float size) {
        MeshBuilder mesh;
        mesh.Place({}, kNoRotation, Vec3(size))
            .Paint(theme::kSand)
            .Cone(kDown * 0.5f, kUp * 0.15f, 0.2f, 0.14f);
        mesh.Paint(theme::kRed).Ellipsoid(kUp * 0.2f, {0.5f, 0.28f, 0.5f}).Detail(6).Paint(kWhite);
        // Five spots, at 0, 72, 144, 216 and 288 degrees.
        for (float angle = 0; angle < 360; angle += 72) {
            mesh.Sphere(TurnAboutY(angle) * Vec3(0, 0.36f, 0.29f), 0.1f);
        }
        return mesh.Build();
    };
    // The stem reaches 0.5 below the middle, so the small ones sit at 0.42 * 0.5 = 0.21 to touch
    // the ground.
    return {"mushroom", theme::kRed, {toadstool(1), {0, 0.5f, 0}}, {toadstool(0.42f), {0, 0.21f, 0.52f}}, 3};
}

Object& AddPiece(Object& prop, const Piece& piece, float angle, const MaterialPtr& paint) {
    // The place and the rotation turn by the same angle, so each spoke keeps its front outward.
    Object& object = prop.AddChild("Piece", TurnAboutY(angle) * piece.at);
    object.SetLocalRotation(TurnAboutY(angle));
    object.SetLayer(layers::kDebris);
    object.AddChild("Model").Add<MeshRenderer>(piece.mesh, paint);
    object.Add<RigidBody>().mass = kPieceMass;
    object.Add<BoxCollider>().size = Vec3(0.35f);
    return object;
}

void BuildProp(Object& object, const PropLook& look, const MaterialPtr& paint, const StylePtr& crumbs) {
    object.SetLayer(layers::kProp);
    SphereCollider& trigger = kit::AddTrigger<SphereCollider>(object);
    // Raised by its own radius, so that the sphere rests on the ground.
    trigger.center = kUp * trigger.radius;
    // The shadow flies off with the middle piece.
    AddPiece(object, look.core, 0, paint).Children().front()->Add<BlobShadow>(0.7f);
    // Starts at 90 degrees, so the two arms of a cactus go to the sides, at 90 and 270. The float
    // keeps the division exact enough for seven staves.
    for (int i = 0; i < look.spokes; ++i) AddPiece(object, look.spoke, 90 + 360.0f * i / look.spokes, paint);

    BreakableObjects& prop = object.Add<BreakableObjects>();
    // Taken from the scale at this moment, so the object must be scaled before it is built.
    prop.size = object.LocalScale().x * (1 - kSizeSpread);
    prop.size2 = object.LocalScale().x * (1 + kSizeSpread);
    prop.ps = kit::AddEffect(object, crumbs, kUp * 0.4f);
    prop.ps->startColor = look.color;
    // Fills rbds, which Tumble takes on the next line.
    prop.GetRigidbodies();
    object.Add<Tumble>(prop.rbds, kLitterSeconds);
    LightenWithSize(object);
}

}  // namespace

void LoadProps(Content& content) {
    const std::vector looks{Crate(), Barrel(), Pumpkin(), Cactus(), Ice(), Mushroom()};
    const MaterialPtr paint = Painted();
    const StylePtr crumbs = Splash(3, 1);
    content.things["prop"] = [=](const Json& entry) -> ThingBuilder {
        AllowThingFields(entry, {"look"});
        // The look is chosen once, when the builder is made, so whatever this builder builds looks
        // the same.
        return [look = ChooseLook(entry, looks), paint, crumbs](Object& object) {
            BuildProp(object, look, paint, crumbs);
        };
    };
}

}  // namespace coil
