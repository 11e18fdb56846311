/*
 * Registers the "tower" thing: a stone keep that can be eaten, with three guards on its roof.
 * `LoadTower` makes one `TowerKind`, whose meshes, materials and particle styles are prepared once
 * and then shared by the towers built from it. `Build` sets up the body, the keep and the guards,
 * and ties damage and destruction to their effects. Each guard carries an inactive ragdoll, made
 * of the runner's limbs joined to its torso, which `Tumble` lets fall and shrink.
 */
#include "content/Content.h"
#include "content/crowd/Runner.h"
#include "content/crowd/Species.h"
#include "content/crowd/Tumble.h"
#include "content/kit/Fittings.h"
#include "content/kit/Theme.h"
#include "crowd/Eatable.h"
#include "crowd/StickmanRagdoll.h"
#include "crowd/Tower.h"
#include "foundation/Layers.h"
#include "platform/anim/Animator.h"
#include "platform/anim/Tween.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"

namespace coil {
namespace {

using namespace anatomy;

constexpr Color kStone = Color::Hex(0xd9dcef);
constexpr Color kDarkStone = Color::Hex(0xa5abd0);
constexpr float kRadius = 0.9f;
constexpr float kRoof = 1.9f;
// A creature is priced by its scale, so a tower is a giant with a small model.
constexpr float kBulk = 2.4f;
constexpr float kLimbMass = 0.35f;

MeshPtr Keep() {
    MeshBuilder mesh;
    mesh.Detail(16).Paint(kStone).Cone({}, kUp * (kRoof - 0.1f), 0.84f, 0.7f);
    mesh.Paint(kDarkStone)
        .Cylinder({}, kUp * 0.22f, 0.92f)
        .Cone(kUp * (kRoof - 0.34f), kUp * kRoof, 0.74f, 0.98f);
    mesh.Paint(theme::kRed).Cone(kUp * 1.2f, kUp * 1.36f, 0.77f, 0.76f).Detail(8);
    for (int i = 0; i < 8; ++i) {
        // Each turn holds for the parts added after it. The eight battlements stand at 22, 67, 112
        // and so on up to 337 degrees.
        mesh.Place({}, TurnAboutY(45.0f * i + 22));
        mesh.Paint(kStone).Box({0, kRoof + 0.12f, 0.86f}, {0.42f, 0.3f, 0.22f}, 0.05f);
        // The stones alternate between two heights. The wall leans inward as it rises, so the
        // higher stones sit closer to the axis: z is about 0.74 at height 0.92 and 0.77 at 0.48.
        const float height = i % 2 ? 0.48f : 0.92f;
        mesh.Paint(kDarkStone).Box({0, height, 0.8f - height * 0.07f}, {0.3f, 0.14f, 0.12f});
    }
    for (const float z : {-0.68f, 0.68f}) {
        // The empty placement drops the last battlement's turn, which would otherwise carry these
        // capsules round with it.
        mesh.Place({}).Paint(Color::Hex(0x8a5630)).Capsule({0, 0.3f, z}, {0, 0.62f, z}, 0.27f);
    }
    return mesh.Build();
}

// A limb of the runner, moved so that it tumbles about its own middle.
struct LooseLimb {
    explicit LooseLimb(const Figure::Limb& limb) : joint(limb.pivot) {
        // The box is stretched to take in the pivot, so the joint never lies outside the limb's
        // collider.
        const Bounds bounds = limb.mesh->GetBounds().With(limb.pivot);
        middle = bounds.Center();
        size = bounds.Size();
        // The mesh is shifted to have its middle at the origin. Whoever uses it must put its
        // object at `middle`, as `AddLimb` does, or the limb appears in the wrong place.
        mesh = MeshBuilder().Place(-middle).Append(*limb.mesh).Build();
    }

    Vec3 joint, middle, size;
    MeshPtr mesh;
};

struct TowerKind {
    void Build(Object& object) const {
        // The scale goes up by 2.4 and the model's scale back down by the same factor, so the keep
        // looks its modelled size. The shape is divided by it as well: 0.9 / 2.4 = 0.375, which
        // the object's scale brings back to 0.9.
        object.SetLocalScale(object.LocalScale() * kBulk);
        AddShape(object, {kRadius / kBulk, 3 / kBulk});
        Eatable& eatable = AddEatable(object, rubble);
        eatable.life = life;

        Object& model = object.AddChild("Model");
        model.SetLocalScale(1 / kBulk);
        Tower& tower = model.Add<Tower>();
        tower.renderer = model.Add<MeshRenderer>(keep, paint);
        for (const float angle : {60.0f, 180.0f, 300.0f}) AddGuard(model, angle);
        // Comes after the guards are added, as until then the model has none below it.
        tower.UpdateStickmans();

        Clip shudder;
        // The second swing is half as wide and waits 0.2 s, the length of the first, so the whole
        // shudder lasts 0.45 s.
        shudder.Turn(model, {}, {0, 0, 10}, {0.2f, Ease::Wave})
            .Turn(model, {}, {0, 0, 5}, {0.25f, Ease::Wave, 0.2f});
        eatable.onDamage.Register(&model.Add<Tween>(shudder), &Tween::Play);
        eatable.onDamage.Register(&kit::AddEffect(model, chips, kUp), &ParticleEffect::Play);
        eatable.onDestroy.Register(&tower, &Tower::DestroyTower);
    }

    // The post holds the guard's place and outward facing, while the swing of "LookOut" turns the
    // stickman below it. Were both on one object, the swing would overwrite the facing.
    void AddGuard(Object& model, float angle) const {
        Object& post = model.AddChild("Guard", TurnAboutY(angle) * Vec3(0, kRoof, 0.42f));
        post.SetLocalRotation(TurnAboutY(angle));
        post.SetLocalScale(0.85f);
        Object& stickman = post.AddChild("Stickman");
        stickman.Add<TowerStickman>();
        FigureRenderer& renderer = stickman.Add<FigureRenderer>(figure, skin);
        renderer.CrossFade("Cheering", 0);

        TowerHuman& guard = post.Add<TowerHuman>();
        guard._meshRenderer = renderer;
        guard.ragdoll = AddRagdoll(post);
        guard.animator =
            post.Add<Animator>().AddState({.name = "LookOut",
                                           .clip = Clip().Turn(stickman, {}, {0, 35, 0}, {3, Ease::Wave}),
                                           .loops = true});
    }

    StickmanRagdoll& AddRagdoll(Object& post) const {
        Object& doll = post.AddChild("Ragdoll");
        doll.SetLayer(layers::kDebris);
        // The torso has to be limb 0, because the loop below skips exactly the first. At another
        // index it would be added twice and limb 0 left out.
        RigidBody& torso = AddLimb(doll, limbs[runner::kTorso]);
        for (const LooseLimb& limb : std::span(limbs).subspan(1)) {
            Joint& joint = AddLimb(doll, limb).Owner().Add<Joint>();
            joint.connected = torso;
            // The limb's object sits at its middle, so the anchor is the pivot measured from
            // there.
            joint.anchor = limb.joint - limb.middle;
        }
        StickmanRagdoll& ragdoll = doll.Add<StickmanRagdoll>();
        ragdoll.SaveInitialState();
        // Nothing in this method fills `ragdoll.bodies`, so the ragdoll must have gathered them by
        // now. `Tumble` takes its own list here and reads the first body of it, so this can't move
        // above the limbs or the ragdoll.
        doll.Add<Tumble>(ragdoll.bodies, StickmanRagdoll::kLifeSeconds);
        LightenWithSize(post);
        // Switched off last, once the limbs, joints and saved state are complete.
        doll.SetActive(false);
        return ragdoll;
    }

    RigidBody& AddLimb(Object& doll, const LooseLimb& limb) const {
        Object& object = doll.AddChild("Limb", limb.middle);
        // `Tumble` shrinks the first child of each body, so the model has to stay the first one
        // added. Scaling it leaves the collider, which is on the parent, as it is.
        object.AddChild("Model").Add<MeshRenderer>(limb.mesh, skin);
        RigidBody& body = object.Add<RigidBody>();
        body.mass = kLimbMass;
        object.Add<BoxCollider>().size = limb.size;
        return body;
    }

    int life;
    FigurePtr figure = std::make_shared<Figure>(runner::MakeFigure());
    // Built from `figure`, which must therefore be declared above it: members are initialised in
    // order of declaration.
    std::vector<LooseLimb> limbs = std::vector<LooseLimb>(figure->limbs.begin(), figure->limbs.end());
    MeshPtr keep = Keep();
    MaterialPtr paint = Painted(0.15f), skin = runner::Skin(theme::kRed);
    StylePtr chips = Splash(12, 1.2f, {kStone, kDarkStone}), rubble = Splash(30, 0.8f, {kStone, kDarkStone});
};

}  // namespace

void LoadTower(Content& content, const Json& tuning) {
    const TowerKind kind{tuning["tower"].Get<int>("life")};
    content.things["tower"] = [kind](const Json& entry) -> ThingBuilder {
        // A tower has no fields of its own, since its life comes from the tuning and is the same
        // for each.
        AllowThingFields(entry, {});
        return [kind](Object& object) { kind.Build(object); };
    };
}

}  // namespace coil
