/*
 * Builds a gate as two objects in the same place: a locked fence with a wall, which the event
 * hides, and a bare fence, which it activates instead. The bare fence starts inactive. Once
 * started, it looks at the event's effect to choose between sinking and vanishing at once.
 */
#include "content/levels/Gate.h"

#include "content/kit/Theme.h"
#include "content/levels/Decorations.h"
#include "content/levels/Island.h"
#include "levels/LevelEvent.h"
#include "platform/anim/Tween.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/ParticleEffect.h"
#include "platform/render/Renderer.h"

namespace coil {
namespace {

constexpr float kGateThickness = 0.6f;
constexpr float kPicketPitch = 0.5f;
// It waits for the camera's pan to get there.
constexpr Timing kSinking{.seconds = 0.7f, .ease = Ease::In, .delay = 0.9f};
// The tallest pickets end at 1.25 with their points, so this takes the whole fence below ground.
constexpr float kSinkingDepth = 1.7f;

// Takes the place of the gate when that opens, and sinks into the ground. A gate that was opened on an
// earlier visit comes with no effect, and is simply gone.
class SinkingFence : public Component {
public:
    explicit SinkingFence(Ref<ParticleEffect> fanfare) : fanfare(fanfare) {}

    void Start() override {
        if (!fanfare->IsPlaying()) return Owner().SetActive(false);
        const Vec3 standing = Owner().LocalPosition();
        Owner().Add<Tween>(Clip().Move(Owner(), standing, standing + kDown * kSinkingDepth, kSinking)).Play();
        // The tween's delay counts too: the fence is switched off after 0.9 + 0.7 = 1.6 seconds,
        // once it has sunk.
        CallAfter(kSinking.delay + kSinking.seconds, [this] { Owner().SetActive(false); });
    }

private:
    Ref<ParticleEffect> fanfare;
};

// Pickets are placed by number rather than by adding up steps, so rounding errors do not gather.
// From -2 to 2 there are nine, the even ones taller; when the length is no multiple of the pitch,
// the rails run on a little past the last picket.
void AddFence(MeshBuilder& mesh, float from, float to) {
    mesh.Paint(kDarkWood);
    for (const float y : {0.3f, 0.72f}) mesh.Box({(from + to) / 2, y, 0.1f}, {to - from, 0.13f, 0.1f});
    for (int picket = 0; from + kPicketPitch * static_cast<float>(picket) <= to; ++picket) {
        const float x = from + kPicketPitch * static_cast<float>(picket), height = picket % 2 ? 0.85f : 1;
        mesh.Detail(6).Paint(kWood.Shaded(picket % 2 ? 1 : 1.1f)).Cylinder({x, 0, 0}, {x, height, 0}, 0.17f);
        mesh.Cone({x, height, 0}, {x, height + 0.25f, 0}, 0.17f);
    }
}

void AddPadlock(MeshBuilder& mesh, Vec3 place) {
    const Quat leaning = TurnAbout(kRight, 20);
    mesh.Detail(16).Place(place, leaning).Paint(theme::kCoin).Box({}, {1.1f, 0.9f, 0.36f}, 0.15f);
    mesh.Paint(theme::kInk).Ellipsoid({0, 0.08f, -0.17f}, {0.14f, 0.14f, 0.04f});
    mesh.Box({0, -0.1f, -0.17f}, {0.11f, 0.3f, 0.06f});
    // The shackle starts near the top edge of the leaning body, so its offset is turned by the
    // same lean. The further quarter turn stands the ring upright.
    mesh.Place(place + leaning * (kUp * 0.5f), leaning * TurnAbout(kRight, 90));
    mesh.Paint(theme::kRow).Torus({}, 0.33f, 0.09f);
}

}  // namespace

void BuildGate(Object& root, const Coastline& coast, float z, LevelEvent& event) {
    // The line at z must cross the island, since AlongX gives nothing otherwise. ReadGate keeps a
    // gate between nearZ and farZ, where a closed coast is bound to be met.
    const Coastline::Extent extent = *coast.AlongX(z);
    MeshBuilder mesh;
    AddFence(mesh, extent.from - 0.3f, extent.to + 0.3f);
    const MaterialPtr wood = MakeMaterial({.givesWay = true});

    Object& unlocked = root.AddChild("OpenedGate", kForward * z);
    // Built before the padlock is added, so the fence that sinks has none.
    unlocked.Add<MeshRenderer>(mesh.Build(), wood);
    unlocked.Add<SinkingFence>(event.appearFx);
    unlocked.SetActive(false);
    event.ObjectsToActivate.emplace_back(unlocked);

    AddPadlock(mesh, {(extent.from + extent.to) / 2, 0.7f, -0.35f});
    Object& gate = root.AddChild("Gate", kForward * z);
    gate.Add<MeshRenderer>(mesh.Build(), wood);
    // A wall lies to the right of its direction, which is toward -z here. Starting half a
    // thickness forward centres it on the gate's line, and the extra unit at each end runs it into
    // the coast's walls so that no gap is left.
    AddWall(gate, {extent.from - 1, kGateThickness / 2}, {extent.to + 1, kGateThickness / 2}, kGateThickness);
    event.ObjectsToHide.emplace_back(gate);
}

}  // namespace coil
