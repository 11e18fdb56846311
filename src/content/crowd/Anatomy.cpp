/*
 * Assembles what the creatures have in common: figures, eyes, effects, bodies, eatables and pool
 * templates. `Equip` strings the steps together for an enemy, and `AddPool` wraps a finished enemy
 * for pooling. What depends on the level or the final size is not known while building, so small
 * components put it off: `Bounty` until it is enabled, `SizeWatcher` until it starts.
 */
#include "content/crowd/Anatomy.h"

#include "content/Content.h"
#include "content/kit/Fittings.h"
#include "content/kit/Theme.h"
#include "crowd/Eatable.h"
#include "crowd/Enemy.h"
#include "foundation/BrenmarPooledPrefab.h"
#include "foundation/Layers.h"
#include "foundation/Tags.h"
#include "levels/LevelLoaderAsync.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"

namespace coil::anatomy {
namespace {

constexpr float kShadowSpread = 1.3f;
constexpr float kSmallestShadow = 0.36f;

// Keeps a creature that pays coins in step with the crowd, whose worth grows with the level.
class Bounty : public Component {
public:
    Bounty(Eatable& eatable, int stickmen) : eatable(eatable), stickmen(stickmen) {}

    // Worked out anew at each enabling, so a reused creature follows the current level. With
    // `Level()` at 4 the number is 5 and `bonesEach` is 3, so ten stickmen pay 10 * 3 * 25 = 750.
    // The product is taken in doubles and cannot overflow an int before `SaturatingInt` gets it.
    void OnEnabled() override {
        const double number = LevelLoaderAsync::Require().Level() + 1.0;
        const double bonesEach = std::ceil(number / 2);
        eatable->money = SaturatingInt(stickmen * bonesEach * number * number);
    }

private:
    Ref<Eatable> eatable;
    int stickmen;
};

class SizeWatcher : public Component {
public:
    explicit SizeWatcher(std::function<void(float)> adjust) : adjust(std::move(adjust)) {}

    // Hands on the x scale alone, so the callbacks take the object to be scaled evenly on all
    // axes.
    void Start() override { adjust(Owner().Scale().x); }

private:
    std::function<void(float)> adjust;
};

}  // namespace

Gait::Gait(const Json& tuning)
    : speed(tuning["speed"].Positive()), rotationSpeed(tuning.Get<float>("rotationSpeed")) {}

MaterialPtr Painted(float gloss) {
    return MakeMaterial({.gloss = gloss});
}

FigurePtr Rocking(MeshBuilder mesh, Vec3 swing, float seconds, float bounce) {
    const Figure::Clip rock{
        .name = "Rock", .seconds = seconds, .bounce = bounce, .motions = {{.swing = swing}}};
    return std::make_shared<Figure>(Figure{{{mesh.Build()}}, {rock}});
}

// Speed grows with the square root of the size because the height of a throw goes with the square
// of its speed. Under the same gravity, four times the size gives twice the speed and four times
// the height.
StylePtr Splash(int count, float size, std::vector<Color> colors) {
    return MakeStyle({.burst = count,
                      .lifetime = {0.45f, 0.8f},
                      .radius = 0.25f * size,
                      .spread = 50,
                      .speed = Vec2(4, 8) * std::sqrt(size),
                      .gravity = 16,
                      .size = Vec2(0.18f, 0.36f) * size,
                      .endSize = 0.2f,
                      .colors = std::move(colors)});
}

void AddEyes(MeshBuilder& mesh, Vec3 right, float radius, bool scowling) {
    for (const float side : kBothSides) {
        // Works in multiples of the radius from the right eye's middle, then multiplies x by the
        // side to mirror the point.
        const auto at = [&](float x, float y, float z) {
            return (right + Vec3(x, y, z) * radius) * Vec3(side, 1, 1);
        };
        mesh.Paint(kWhite).Sphere(at(0, 0, 0), radius);
        // The pupil's centre is about 0.66 radii out and the pupil is half as large as the eye, so
        // it stands about 0.16 radii proud of the white.
        mesh.Paint(theme::kInk).Sphere(at(-0.1f, 0.2f, 0.62f), radius * 0.5f);
        // The brow takes the ink still set by the pupil, and slopes down towards the nose.
        if (scowling) mesh.Capsule(at(-0.85f, 0.7f, 0.55f), at(0.85f, 1.3f, -0.05f), radius * 0.26f);
    }
}

void AddDeathEffect(Eatable& eatable, const StylePtr& style) {
    // Goes on the object that holds `fx`, so `fx` must be set before this, as `AddEatable` does.
    eatable.onDestroy.Register(&kit::AddEffect(eatable.fx->Owner(), style), &ParticleEffect::Play);
}

Collider& AddShape(Object& object, Build build) {
    // A radius of 0.4 gives a shadow of 0.52; one of 0.2 would give 0.26 and is raised to 0.36.
    object.Add<BlobShadow>(std::max(build.radius * kShadowSpread, kSmallestShadow));
    CapsuleCollider& capsule = object.Add<CapsuleCollider>();
    capsule.radius = build.radius;
    capsule.height = build.height;
    capsule.center = kUp * (build.height / 2);
    return capsule;
}

void AddBody(Object& object, Build build, float mass) {
    RigidBody& body = object.Add<RigidBody>();
    body.upright = true;
    body.mass = mass;
    AddShape(object, build);
}

void AddBossBody(Object& object, Build build, float mass) {
    object.SetTag(tags::kBoss);
    object.SetLayer(layers::kBoss);
    AddBody(object, build, mass);
}

Eatable& AddEatable(Object& object, const StylePtr& death) {
    object.SetTag(tags::kEatable);
    object.SetLayer(layers::kCreature);
    Eatable& eatable = object.Add<Eatable>();
    eatable.dynamicSpace = true;
    eatable.fx = kit::AddEffect(object, death);
    return eatable;
}

void AddBounty(Eatable& eatable, int stickmen) {
    // Switches off what `AddEatable` switched on, so this has to come after it.
    eatable.dynamicSpace = false;
    eatable.space = 0;
    eatable.Owner().Add<Bounty>(eatable, stickmen);
}

void Equip(Enemy& enemy, Build build, Gait gait, const StylePtr& death) {
    Object& object = enemy.Owner();
    // Comes before the two `Get` calls below, which look up the body and the collider that it
    // adds.
    AddBody(object, build);
    enemy.eatable = AddEatable(object, death);
    enemy._rigidbody = object.Get<RigidBody>();
    enemy._collider = object.Get<Collider>();
    enemy.speed = gait.speed;
    enemy.rotationSpeed = gait.rotationSpeed;
}

void WhenSized(Object& object, std::function<void(float)> adjust) {
    object.Add<SizeWatcher>(std::move(adjust));
}

void LightenWithSize(Object& object) {
    WhenSized(object, [&object](float scale) {
        // Inactive children count too, so parts that are hidden at the start are also lightened.
        // At scale 2 a mass of 1 becomes 0.5.
        for (const Ref<RigidBody> body : object.AllInChildren<RigidBody>(Search::WithInactive)) {
            body->mass /= scale;
        }
    });
}

void AddPool(Content& content, const std::string& id, const Json& tuning, EnemyBuilder build) {
    constexpr int kLargestPool = 10'000;
    const int size = tuning["pool"].Count(kLargestPool);
    // The template holds copies of the ID, the size and the builder, so it does not depend on the
    // caller's arguments later. The builder must have set the enemy's `eatable` by the time it
    // returns, as `Equip` does.
    content.pooled.emplace_back(id, [=](Object& object) -> BrenmarPooledPrefab& {
        Enemy& enemy = build(object);
        BrenmarPooledPrefab& pooled = object.Add<BrenmarPooledPrefab>();
        pooled.ID = id;
        pooled.initValue = size;
        pooled.enemy = enemy;
        pooled.eatable = enemy.eatable;
        return pooled;
    });
}

}  // namespace coil::anatomy
