/*
 * Builds the visible head from generated meshes and turns it a little behind the object it hangs
 * from. AddSnakeFace gathers skull, features, eyes and tongue under one "Model" child, so the gulp
 * tween swells them together while LateStep turns the "Face" object above it. Only the skull wears
 * the skin's material; the features, pupils and tongue share another and get their colours from
 * the mesh builders.
 */
#include "content/snake/SnakeFace.h"

#include "content/kit/Fittings.h"
#include "content/kit/Theme.h"
#include "platform/anim/Tween.h"
#include "platform/core/Time.h"
#include "platform/render/MeshBuilder.h"

namespace coil {
namespace {

// Each frame covers 1 - exp(-22 * dt) of the turn that is left: about 0.31 at 60 frames a second
// and 0.52 at 30, so the swing takes equally long at either rate.
constexpr float kTurnRate = 22;
// How much the eyes look ahead rather than at the viewer.
constexpr float kLookAhead = 0.5f;
constexpr float kEyeRadius = 0.66f;
constexpr Vec3 kEyePlace{0.72f, 1.15f, 0.7f};
constexpr Vec3 kMouth{0, -0.1f, 2.05f};
constexpr Vec3 kSkullMiddle{0, 0.2f, 0.7f};
constexpr Vec3 kSkullRadii{1.45f, 1.15f, 1.5f};
// Patterns are laid out in a mesh's own space. Made small and scaled up, the skull matches the neck's.
constexpr float kSkullScale = 1.9f;

MeshPtr MakeSkull() {
    const MeshPtr mesh = MeshBuilder().Detail(28).Ellipsoid({}, kSkullRadii / kSkullScale).Build();
    // Vertex colours cover a skin, so they start out clear.
    mesh->Paint(kClear);
    return mesh;
}

// So many degrees to the right of the nose, and above it.
Vec3 OnSkull(float right, float up) {
    // The direction is taken on a unit sphere and then stretched by the radii, so the point lies
    // on the skull's surface. Straight ahead, (0, 0), gives {0, 0.2, 2.2}.
    return kSkullMiddle + FromEuler({-up, right, 0}) * kForward * kSkullRadii;
}

// Nostrils and a smile.
MeshPtr MakeFeatures() {
    constexpr float kSmileReach = 48;
    constexpr float kSmileStep = 8;
    // The height grows with the square of the angle: -14 degrees in the middle and about 3.7 at 48
    // to either side, which lifts the corners.
    const auto smile = [](float right) { return OnSkull(right, -14 + right * right / 130); };
    MeshBuilder features;
    features.Detail(6).Paint(theme::kInk);
    for (const float side : kBothSides) features.Sphere(OnSkull(11 * side, 22), 0.09f);
    for (float right = -kSmileReach; right < kSmileReach; right += kSmileStep) {
        features.Capsule(smile(right), smile(right + kSmileStep), 0.06f);
    }
    return features.Build();
}

MeshPtr MakePupil() {
    MeshBuilder pupil;
    // The pupil lies ahead of its object's origin, the middle of the eye, so turning that object
    // slides it over the eyeball. Its front reaches 0.72, just outside the radius of 0.66.
    pupil.Detail(16).Paint(theme::kInk).Ellipsoid({0, 0, 0.5f}, {0.37f, 0.37f, 0.22f});
    return pupil.Detail(8).Paint(kWhite).Sphere({-0.13f, 0.14f, 0.65f}, 0.1f).Build();
}

MeshPtr MakeTongue() {
    constexpr Vec3 kFork{0, 0, 1.1f};
    MeshBuilder tongue;
    tongue.Detail(8).Paint(theme::kRed).Capsule({}, kFork, 0.15f);
    for (const float side : kBothSides) tongue.Capsule(kFork, kFork + Vec3(0.3f * side, 0, 0.42f), 0.11f);
    return tongue.Build();
}

// Returns the pupil.
Object& AddEye(Object& model, float side, const MaterialPtr& material) {
    Object& eye = model.AddChild("Eye", kEyePlace * Vec3(side, 1, 1));
    eye.Add<MeshRenderer>(MeshBuilder().Detail(20).Sphere({}, kEyeRadius).Build(),
                          MakeMaterial({.emission = kWhite * 0.2f, .gloss = 0.5f}));
    Object& pupil = eye.AddChild("Pupil");
    pupil.Add<MeshRenderer>(MakePupil(), material);
    // The blink squashes the eye's object, so the pupil, being its child, flattens with it.
    kit::Loop(eye, Clip().Scale(eye, Vec3(1), {1, 0.25f, 1}, {0.18f, Ease::Pulse, 3.3f}));
    return pupil;
}

void AddTongue(Object& model, const MaterialPtr& material) {
    constexpr Vec3 kTucked{0.8f, 0.8f, 0.45f};
    Object& tongue = model.AddChild("Tongue", kMouth);
    tongue.Add<MeshRenderer>(MakeTongue(), material);
    Clip flick;
    flick.Scale(tongue, kTucked, Vec3(1), {0.12f, Ease::Out, 0.8f})
        .Scale(tongue, Vec3(1), kTucked, {0.15f, Ease::In, 0.4f})
        .Turn(tongue, {}, {0, 16, 0}, {0.2f, Ease::Wave, 0.9f})
        .Turn(tongue, {}, {0, 16, 0}, {0.2f, Ease::Wave});
    kit::Loop(tongue, std::move(flick));
}

}  // namespace

void SnakeFace::Gulp() {
    // A bone that arrives in mid-swell does not restart the tween, which would make the head jump
    // back to its normal size.
    if (!gulp->IsPlaying()) gulp->PlayFrom(0);
}

void SnakeFace::LateStep() {
    // The heading is kept in world space, because a child would otherwise turn with its parent at
    // once.
    heading = Slerp(heading, Owner().Parent()->Rotation(), 1 - std::exp(-kTurnRate * Time::Delta()));
    Owner().SetRotation(heading);
    // This comes after the face has turned, since turning it carries the pupils along.
    for (const Ref<Object> pupil : pupils) pupil->SetForward(toViewer + heading * kForward * kLookAhead);
}

SnakeFace& AddSnakeFace(Object& head) {
    SnakeFace& face = head.AddChild("Face").Add<SnakeFace>();
    Object& model = face.Owner().AddChild("Model");
    face.gulp = model.Add<Tween>(Clip().Scale(model, 1, 1.16f, {0.2f, Ease::Pulse}));
    Object& skull = model.AddChild("Skull", kSkullMiddle);
    skull.SetLocalScale(kSkullScale);
    face.skin = skull.Add<MeshRenderer>(
        MakeSkull(), MakeMaterial({.color = theme::kSnake, .gloss = 0.7f, .vertexColorsCover = true}));

    const MaterialPtr painted = MakeMaterial({.gloss = 0.3f});
    model.AddChild("Features").Add<MeshRenderer>(MakeFeatures(), painted);
    face.pupils = {AddEye(model, -1, painted), AddEye(model, 1, painted)};
    AddTongue(model, painted);
    return face;
}

}  // namespace coil
