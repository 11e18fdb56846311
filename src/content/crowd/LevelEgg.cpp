#include "content/Content.h"
#include "content/crowd/Anatomy.h"
#include "content/crowd/Species.h"
#include "content/kit/Fittings.h"
#include "content/kit/Theme.h"
#include "economy/eggs/Egg.h"
#include "economy/eggs/EggMetaController.h"
#include "foundation/Layers.h"
#include "foundation/Tags.h"
#include "platform/anim/Tween.h"
#include "platform/physics/Collider.h"

namespace coil {
namespace {

using namespace anatomy;

// An egg looks for ground as far down as it is large, before it shrinks away to grow to the snake's size.
// It looks from the ground that it fell to, so it also finds ground a little lower beside it.
constexpr float kScaleAtBirth = 5;
// Drawn larger than it is, so that it is not lost among the flowers of a late level.
constexpr float kShownSize = 1.5f;

MeshPtr Shell() {
    constexpr int kRings = 12;
    std::vector<Vec2> profile;
    for (int i = 0; i <= kRings; ++i) {
        const float angle = kPi * i / kRings;
        profile.emplace_back(std::sin(angle) * (0.85f + 0.14f * std::cos(angle)),
                             1.12f * (1 - std::cos(angle)));
    }
    return MeshBuilder().Detail(18).Lathe({}, profile).Build();
}

StylePtr Twinkle() {
    return MakeStyle({.shape = ParticleStyle::Shape::Star,
                      .rate = 6,
                      .lifetime = {0.6f, 1},
                      .radius = 1.3f,
                      .spread = 20,
                      .speed = {0.5f, 1.2f},
                      .size = {0.5f, 0.9f},
                      .colors = {theme::kCoin, kWhite}});
}

struct EggKind {
    Egg& Build(Object& object) const {
        object.SetTag(tags::kEgg);
        object.SetLayer(layers::kPickup);
        object.SetLocalScale(kScaleAtBirth);
        AddLooks(object.AddChild("Looks"));

        Egg& egg = object.Add<Egg>();
        egg.collider = AddShape(object, {1, 2.4f});
        egg.collider->isTrigger = true;
        egg.environmentMask = layers::kGround | layers::kLava;
        egg.jumpCurve = Curve::Arc();
        egg.tween = object.Add<Tween>(Clip().Scale(object, 0.1f, 1, {0.45f, Ease::OutBack}));
        egg.ps = kit::AddEffect(object, burst, kUp);
        return egg;
    }

    void AddLooks(Object& object) const {
        object.SetLocalScale(kShownSize);
        object.Add<MeshRenderer>(nest, gold);
        kit::AddEffect(object, twinkle, kUp).playsWhenEnabled = true;
        Object& model = object.AddChild("Shell");
        model.Add<MeshRenderer>(shell, speckled);
        Clip wobble;
        wobble.Turn(model, {}, {0, 0, 14}, {1, Ease::Wave}).Move(model, {}, kUp * 0.4f, {1, Ease::Pulse});
        kit::Loop(model, wobble);
    }

    MeshPtr shell = Shell(), nest = MeshBuilder().Detail(24).Torus(kUp * 0.05f, 1.25f, 0.1f).Build();
    MaterialPtr gold = MakeMaterial({.color = theme::kCoin, .lit = false});
    MaterialPtr speckled = MakeMaterial(
        {.pattern = Pattern::Spots, .patternColor = theme::kSky, .patternSize = 0.8f, .gloss = 0.6f});
    StylePtr twinkle = Twinkle(), burst = Splash(22, 1.8f, {kWhite, theme::kSky, theme::kCoin});
};

}  // namespace

void LoadEgg(Content& content, const Json& tuning) {
    content.eggDrops = std::make_shared<EggPassingConfig>(
        EggPassingConfig{tuning["eggs"].Get<int>("initialEnemies"),
                         tuning["eggs"].Get<int>("deltaTimer"),
                         {"Egg", [kind = EggKind()](Object& object) -> Egg& { return kind.Build(object); }}});
}

}  // namespace coil
