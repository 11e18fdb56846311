/*
 * Builds two looks and one `BlobKind` from the tuning when the content loads. Reading a level
 * entry picks a look, and placing the object builds a boss from a copy of the kind, with that look
 * and with scales that suit the object. The boss's prefab holds the kind that built it, so its
 * copies are built the same way and can divide in turn.
 */
#include "content/Content.h"
#include "content/crowd/Anatomy.h"
#include "content/crowd/Species.h"
#include "content/kit/Fittings.h"
#include "content/kit/Theme.h"
#include "crowd/DividingBoss.h"
#include "foundation/Layers.h"
#include "platform/anim/Animator.h"

// The dividing boss: a scowling blob that bounces along.
namespace coil {
namespace {

using namespace anatomy;

constexpr Vec3 kBelly{0, 1.15f, 0};
// Heavy enough that a new copy lands just as it can be hit again.
constexpr float kMass = 2;
constexpr float kHopSeconds = 0.62f;

struct BlobLook {
    std::string name;
    FigurePtr figure;
    StylePtr splat;
};

MeshBuilder Crown() {
    MeshBuilder mesh;
    // The tilt goes into the mesh's place, so the crown itself can be laid out upright around its
    // own origin.
    const Quat tilt = FromEuler({-14, 0, 8});
    mesh.Place({0, 2.2f, -0.25f}, tilt).Paint(theme::kCoin).Detail(15).Cone({}, kUp * 0.36f, 0.5f, 0.6f);
    mesh.Paint(theme::kRed).Ellipsoid(kUp * 0.34f, {0.46f, 0.24f, 0.46f}).Detail(8).Paint(theme::kCoin);
    // Steps of 72 degrees make five points, each with a ball on its tip. They take the coin colour
    // that the line above leaves set.
    for (float angle = 0; angle < 360; angle += 72) {
        const Quat turn = TurnAboutY(angle);
        mesh.Cone(turn * Vec3(0, 0.25f, 0.44f), turn * Vec3(0, 0.8f, 0.62f), 0.2f);
        mesh.Sphere(turn * Vec3(0, 0.8f, 0.62f), 0.1f);
    }
    return mesh;
}

MeshBuilder Horns() {
    MeshBuilder mesh;
    mesh.Paint(theme::kSand);
    for (const float side : kBothSides) {
        const Vec3 bend{side * 1.1f, 2.45f, 0.1f};
        // The lower cone narrows to 0.22, the upper one starts at 0.22, and a ball of that radius
        // fills the bend between them.
        mesh.Cone({side * 0.7f, 1.9f, 0.1f}, bend, 0.34f, 0.22f).Sphere(bend, 0.22f);
        mesh.Cone(bend, {side * 0.95f, 3.1f, 0.2f}, 0.22f);
    }
    mesh.Paint(Color::Hex(0x5a3a48));
    for (const float pitch : {-5.0f, -35.0f, -65.0f}) {
        const Vec3 out = TurnAbout(kRight, pitch) * kUp;
        // In these directions the belly reaches at least 1.15 from its centre, so a spike that
        // starts at 1.05 is rooted inside it.
        mesh.Cone(kBelly + out * 1.05f, kBelly + out * 1.75f, 0.3f);
    }
    return mesh;
}

Figure::Limb Body(MeshBuilder mesh, Color color, Color spots) {
    // The mesh arrives with the headgear in it. `Place({})` goes back to the origin first, since
    // the crown leaves its own tilted place set.
    mesh.Place({}).Detail(24).Paint(color).Ellipsoid(kBelly, {1.35f, 1.15f, 1.3f}).Detail(12).Paint(spots);
    for (const Vec2& spot : {Vec2(-25, 110), Vec2(-42, 150), Vec2(-15, 200), Vec2(-35, 240), Vec2(-8, 270)}) {
        // The balls are centred inside the belly at 0.98 and reach 1.38, a little past its widest
        // radius of 1.35, so just their caps show as spots. Turns of 110 to 270 degrees keep them
        // off the face.
        mesh.Sphere(kBelly + FromEuler({spot, 0}) * kForward * 0.98f, 0.4f);
    }
    mesh.Detail(14);
    AddEyes(mesh, {0.46f, 1.68f, 0.92f}, 0.36f, true);
    mesh.Paint(kMouthColor).Ellipsoid({0, 1.02f, 1.08f}, {0.66f, 0.3f, 0.3f}).Paint(kWhite).Detail(8);
    for (const float x : {-0.34f, 0.34f}) mesh.Cone({x, 1.22f, 1.26f}, {x, 0.88f, 1.42f}, 0.13f);
    return {mesh.Build(), kBelly};
}

BlobLook MakeLook(std::string name, MeshBuilder headgear, Color color, Color spots) {
    Figure figure{{Body(std::move(headgear), color, spots)},
                  {{.name = "Stomp", .seconds = 2 * kHopSeconds, .motions = {{.swing = {0, 6, 5}}}}}};
    for (const float side : kBothSides) {
        const Vec3 shoulder{side * 1.15f, 1.15f, 0.2f}, fist{side * 1.72f, 1.25f, 0.45f};
        MeshBuilder arm, foot;
        arm.Paint(color).Capsule(shoulder, fist, 0.2f).Paint(spots).Sphere(fist, 0.32f);
        foot.Paint(color.Shaded(0.75f)).Ellipsoid({side * 0.62f, 0.18f, 0.55f}, {0.42f, 0.24f, 0.6f});
        // The clip's motions follow the order of the limbs: the body, then an arm and a foot for
        // each side. Add, move or remove a limb and its motion together.
        figure.limbs.insert(figure.limbs.end(), {{arm.Build(), shoulder}, {foot.Build(), kBelly}});
        figure.clips[0].motions.push_back({.swing = {0, 0, 32}});
        figure.clips[0].motions.push_back({.swing = {side * 14, 0, 0}});
    }
    // The main colour fills two of the three places, so it outweighs the spots in the splash.
    return {std::move(name), std::make_shared<Figure>(figure), Splash(28, 1.8f, {color, color, spots})};
}

// Moves and stretches the model alone; the collider and the body sit on the object itself and keep
// their shape.
Animator& AddBounce(Object& object, Object& model) {
    Clip hop;
    hop.Move(model, {}, kUp * 0.4f, {kHopSeconds * 0.65f, Ease::Pulse});
    hop.Scale(model, Vec3(1), {0.93f, 1.12f, 0.93f}, {kHopSeconds * 0.65f, Ease::Pulse});
    // A hop of 0.62 seconds has 0.403 in the air and 0.217 squashed on the ground. The last value
    // delays the squash until the first part is over.
    hop.Scale(model, Vec3(1), {1.13f, 0.82f, 1.13f}, {kHopSeconds * 0.35f, Ease::Pulse, kHopSeconds * 0.65f});
    return object.Add<Animator>()
        .AddParameter("Velocity", 0.0f)
        .AddState({.name = "Hop", .clip = hop, .loops = true});
}

StylePtr Stars() {
    return MakeStyle({.shape = ParticleStyle::Shape::Star,
                      .burst = 24,
                      .lifetime = {0.6f, 1},
                      .spread = 80,
                      .speed = {6, 12},
                      .drag = 2.5f,
                      .size = {0.8f, 1.4f},
                      .colors = {theme::kCoin, kWhite}});
}

struct BlobKind {
    DividingBoss& Build(Object& object) const {
        // Taller than it looks, so that a small one cannot wedge itself under a large one.
        AddBossBody(object, {1.25f, 4}, kMass);
        Object& model = object.AddChild("Model");
        model.Add<FigureRenderer>(look.figure, paint);

        DividingBoss& boss = object.Add<DividingBoss>();
        // Captures the kind by value, because the one that builds a placed boss is a local that is
        // gone by the time the boss divides. Each copy goes through `Build` and so gets a prefab
        // of its own.
        boss.prefab = {object.Name(),
                       [kind = *this](Object& copy) -> DividingBoss& { return kind.Build(copy); }};
        boss.animator = AddBounce(object, model);
        boss.currentSpeed = speed;
        boss.scales = scales;
        boss.wallLayerMask = layers::kWall;
        boss.smoke = kit::AddEffect(object, look.splat);
        boss.lastEffect = kit::AddEffect(object, stars, kBelly);
        return boss;
    }

    float speed;
    std::vector<float> scales;
    BlobLook look;
    MaterialPtr paint = Painted(0.7f);
    StylePtr stars = Stars();
};

}  // namespace

void LoadDividingBoss(Content& content, const Json& tuning) {
    const Json own = tuning["dividingBoss"];
    // The look stays empty until an object is placed. The paint and the stars are made here once,
    // and copies of the kind share them.
    const BlobKind kind{own.Get<float>("speed"), own["scales"].ListOf<float>()};
    if (kind.scales.empty()) own["scales"].Fail("expected at least one generation");
    const std::vector looks{MakeLook("slime", Crown(), theme::kPurple, Color::Hex(0xcf9fff)),
                            MakeLook("magma", Horns(), Color::Hex(0xf0452c), Color::Hex(0xffb02e))};

    content.things["dividingBoss"] = [=](const Json& entry) -> ThingBuilder {
        AllowThingFields(entry, {"look"});
        // The look is chosen in the capture, while the entry is read, so an unknown name fails
        // then and not when the object is built.
        return [kind, look = ChooseLook(entry, looks)](Object& object) {
            BlobKind placed = kind;
            placed.look = look;
            // Scales of 2 and 1 on an object of scale 1.5 become 3 and 1.5. Changing the copy
            // keeps the next object from being scaled twice.
            for (float& scale : placed.scales) scale *= object.LocalScale().x;
            placed.Build(object);
        };
    };
}

}  // namespace coil
