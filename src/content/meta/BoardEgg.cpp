#include "content/meta/BoardEgg.h"

#include "content/kit/Fittings.h"
#include "content/kit/Kit.h"
#include "content/meta/Board.h"
#include "content/meta/EggMesh.h"
#include "foundation/Layers.h"
#include "meta/SingleDragableObject.h"
#include "platform/anim/Animator.h"
#include "platform/core/Json.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/Renderer.h"
#include "ui/screens/MetaScreen.h"

namespace coil {
namespace {

// The rig is at the egg's middle. The shell hangs from it, and pivots on its foot.
constexpr Vec3 kMiddle{0, kBoardEggHeight / 2, 0.1f};
constexpr Vec3 kRest{0, -kMiddle.y, 0};
// Seen from above an upright egg looks round, so it leans back in its nest.
constexpr float kLean = 18;
constexpr Vec3 kFullSize{1};
constexpr Vec3 kSquashed{1.22f, 0.74f, 1.22f};
constexpr Color kIncomeColor = Color::Hex(0x9dffb4);

// Brings a carried egg toward the camera, so that it grows a little and passes in front of the others.
class CarryLift : public Component {
public:
    explicit CarryLift(const SingleDragableObject& egg) : egg(egg) {}

    void FrameStep() override {
        constexpr float kReach = 2.5f, kSpeed = 20;
        const Vec3 goal = egg->IsPickedUp() ? kMiddle - BoardViewDirection() * kReach : kMiddle;
        const Vec3 position = Owner().LocalPosition();
        if (position != goal) Owner().SetLocalPosition(MoveTowards(position, goal, kSpeed * Time::Delta()));
    }

private:
    Ref<const SingleDragableObject> egg;
};

// It appears at a height, and lands when the dust is due.
Clip Arrival(Object& shell, float height, float landing) {
    return Clip()
        .Scale(shell, 0.2f, 1, {landing * 0.6f, Ease::OutBack})
        .Move(shell, kRest + kUp * height * 0.6f, kRest + kUp * height, {landing / 2})
        .Move(shell, kRest + kUp * height, kRest, {landing / 2, Ease::In, landing / 2})
        .Scale(shell, kFullSize, kSquashed, {0.16f, Ease::Pulse, landing});
}

// The pair swings apart, one to each side, and slams together.
Clip Clash(Object& shell, float side, float height, float seconds) {
    const Vec3 apart = kRest + Vec3(side * 0.8f, height, 0);
    const Vec3 lean{0, 0, side * -22};
    const Timing swing{seconds * 0.55f}, slam{seconds * 0.3f, Ease::In, seconds * 0.7f};
    return Clip()
        .Move(shell, kRest, apart, swing)
        .Move(shell, apart, kRest + kUp * height, slam)
        .Turn(shell, {}, lean, swing)
        .Turn(shell, lean, {}, slam)
        .Scale(shell, 1, 0.8f, slam);
}

void Animate(Object& egg, Object& shell) {
    Animator& animator = egg.Add<Animator>();
    const auto onTrigger = [&](Animator::State state) {
        animator.OnTrigger(state.name, state.name).AddState(std::move(state));
    };
    animator.AddState({"Idle"});
    animator.AddState({"Shake", Clip().Turn(shell, {}, {0, 0, 11}, {0.22f, Ease::Wave}), true});
    animator.AddParameter("IsShaking", false)
        .OnBool("IsShaking", true, "Shake", {"Idle"})
        .OnBool("IsShaking", false, "Idle", {"Shake"});
    onTrigger({.name = "Spawn", .clip = Arrival(shell, 2.2f, 0.5f), .next = "Idle"});
    onTrigger({.name = "LilMergeSpawn", .clip = Arrival(shell, 0.7f, 0.2f), .next = "Idle"});
    onTrigger({.name = "MergeSpawn", .clip = Arrival(shell, 1.8f, 0.3f), .next = "Idle", .onEnter = [] {
                   MetaScreen::instance->NewEggUnlocked();
               }});
    onTrigger({"MergeA", Clash(shell, -1, 1.2f, kMergeSeconds)});
    onTrigger({"MergeB", Clash(shell, 1, 1.2f, kMergeSeconds)});
    onTrigger({"LilMergeA", Clash(shell, -1, 0.4f, kLittleMergeSeconds)});
    onTrigger({"LilMergeB", Clash(shell, 1, 0.4f, kLittleMergeSeconds)});
}

void AddTouchArea(Object& egg) {
    SphereCollider& area = kit::AddTrigger<SphereCollider>(egg);
    area.center = kMiddle;
    area.radius = kMiddle.y;
}

Object& AddShell(SingleDragableObject& egg) {
    Object& rig = egg.Owner().AddChild("Rig", kMiddle);
    rig.SetLocalRotation(TurnAbout(kRight, kLean));
    rig.Add<CarryLift>(egg);
    egg._rigTransform = rig;
    Object& shell = rig.AddChild("Shell", kRest);
    Animate(egg.Owner(), shell);
    return shell;
}

// On the upper part of its own egg. The rows stand so close that the egg behind begins where this one's
// top ends, and a sign is drawn over everything: above the top it would hide the egg behind, and lower
// down the egg in front. It swells about its middle when it pops, into the gap between the columns but
// never up or down out of its egg.
void AddIncomeLabel(SingleDragableObject& egg) {
    constexpr Vec3 kUpperPart{0, kBoardEggHeight * 0.68f, 0.3f};
    Object& sign = egg.Owner().AddChild("Income", kUpperPart);
    kit::AddBillboard(sign, 0.016f);
    Text& text = kit::Label(sign, "", {.size = {84, 30}}, 22);
    text.color = kIncomeColor;
    Object& label = text.Owner();
    const Timing hop{0.6f, Ease::Pulse};
    egg._moneyEffectText = text;
    egg._moneyEffectAnimator = label.Add<Animator>()
                                   .AddState({"Idle"})
                                   .AddState({"Pop", Clip().Scale(label, 1, 1.25f, hop)})
                                   .OnTrigger("Pop", "Pop");
}

// Dark in the middle and clear at the rim.
MeshPtr ShadowMesh() {
    const MeshPtr mesh = MeshBuilder().Paint(kClear).Detail(20).Disc({0, 0.02f, 0}, 1).Build();
    mesh->vertices.back().color = kWhite;
    return mesh;
}

}  // namespace

Template<SingleDragableObject> ReadBoardEgg(const Json& entry) {
    entry.AllowOnly({"income", "icon", "shell", "marking", "markingColor", "ornament", "ornamentColor"});
    const int income = entry["income"].Positive<int>();
    const Sprite icon = Sprite::Read(entry["icon"]);
    const MeshPtr mesh = ReadEggMesh(entry), shadow = ShadowMesh();
    const MaterialPtr glaze = MakeMaterial({.gloss = 0.6f});
    const MaterialPtr shade = MakeMaterial({.color = theme::kInk.WithAlpha(0.6f), .lit = false});

    return {"BoardEgg", [=](Object& root) -> SingleDragableObject& {
                root.SetLayer(layers::kBoardEgg);
                SingleDragableObject& egg = root.Add<SingleDragableObject>();
                egg._moneyPerTime = income;
                egg.EggSprite = icon;
                AddTouchArea(root);
                AddShell(egg).Add<MeshRenderer>(mesh, glaze);
                egg.ShadowTransform = root.AddChild("Shadow");
                egg.ShadowTransform->Add<MeshRenderer>(shadow, shade);
                AddIncomeLabel(egg);
                return egg;
            }};
}

}  // namespace coil
