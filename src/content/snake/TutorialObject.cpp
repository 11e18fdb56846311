/*
 * Builds the tutorial's objects: the guiding arrow, the marker over the first bills, the circles
 * around the two groups and the steering hint on the HUD. Both forms of BuildTutorial go through
 * AddTutorial, and the first level's also hands over the groups and the way out. Markers that get
 * hidden are driven by components on objects that stay active.
 */
#include "content/snake/TutorialObject.h"

#include "content/MainScene.h"
#include "content/kit/Fittings.h"
#include "content/kit/Kit.h"
#include "content/snake/SnakeMeshes.h"
#include "crowd/Enemy.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/Renderer.h"
#include "ui/feedback/TutorialMovement.h"
#include "ui/tutorial/DisableTutorialCircle.h"
#include "ui/tutorial/SteeringHint.h"
#include "ui/tutorial/Tutorial.h"

namespace coil {
namespace {

// About the loop that a new snake can close.
constexpr float kCircleRadius = 2.6f;
constexpr float kSecondsPerTurn = 3;
// Half the width of the figure eight in its picture.
constexpr float kEightRadius = 120;

// Dashes that thicken toward an arrowhead, like a snake going round.
MeshPtr MakeCircleMesh() {
    // Thirteen dashes at 25 degrees leave room for the head. The thickest runs from -11.25 to 0
    // degrees and the thinnest from -311.25 to -300, while the arrowhead spans 4 to 22, so a gap
    // of about 27 degrees separates it from the tail.
    constexpr int kDashes = 13;
    constexpr float kDashDegrees = 25;
    const auto at = [](float degrees) { return TurnAboutY(degrees) * kForward * kCircleRadius; };
    MeshBuilder circle;
    // Squashing the height to a fifth turns the round dashes into flat marks on the ground.
    circle.Detail(8).Place({}, kNoRotation, {1, 0.2f, 1});
    for (int i = 0; i < kDashes; ++i) {
        const float end = -kDashDegrees * static_cast<float>(i);
        const float thickness = Lerp(0.17f, 0.07f, static_cast<float>(i) / kDashes);
        circle.Capsule(at(end - kDashDegrees * 0.45f), at(end), thickness);
    }
    return circle.Cone(at(4), at(22), 0.48f).Build();
}

void AddCircle(Object& group) {
    Object& circle = group.AddChild("Circle");
    circle.SetPosition(group.Position() + kUp * 0.08f);
    // This cancels the group's scale, so the radius stays 2.6 in the world: a group scaled by 2
    // gives 0.5. It relies on a scale that is even and not zero.
    circle.SetLocalScale(1 / group.Scale().x);
    circle.Add<MeshRenderer>(MakeCircleMesh(), MakeMaterial({.lit = false}));
    // The angle grows toward the side where the arrowhead is, so the head leads. Linear easing
    // keeps the speed steady from one turn to the next.
    kit::Loop(circle, Clip().Turn(circle, {}, {0, 360, 0}, {kSecondsPerTurn, Ease::Linear}));

    std::vector<Ref<Object>>& watched = circle.Add<DisableTutorialCircle>().objs;
    // The creatures are listed once, here. Any that join the group later are neither watched nor
    // stopped.
    for (const Ref<Enemy> creature : group.AllInChildren<Enemy>()) {
        watched.emplace_back(creature->Owner());
        // They panic on the spot, so that following the circle always catches them.
        creature->speed = 0;
    }
}

// The first bills land under the snake's own neck, and too near for the arrow. This floats over them.
class BillMarker : public Component {
public:
    BillMarker(const Tutorial& tutorial, Object& sign) : tutorial(tutorial), sign(sign) {}

    void LateStep() override {
        // The area is tested as well as the state, since it is used below and may not be set yet.
        const bool due = tutorial->currentState == Tutorial::TutorialState::GrabMoney && tutorial->MoneyArea;
        sign->SetActive(due);
        if (due) sign->SetPosition(tutorial->MoneyArea->Position());
    }

private:
    Ref<const Tutorial> tutorial;
    Ref<Object> sign;
};

void AddBillMarker(Tutorial& tutorial) {
    Object& sign = tutorial.Owner().AddChild("BillMarker");
    kit::AddBillboard(sign, 0.024f);
    Object& medal = kit::Medal(sign, {{0, 84}, Vec2(72)}, theme::kInk);
    kit::Icon(medal, {"pin"}, {{0, -42}, {30, 24}}).Owner().SetLocalRotation(TurnAbout(kForward, 180));
    kit::Icon(medal, {"coin"}, {.size = Vec2(58)});
    // The medal bobs rather than the sign, whose position BillMarker sets in every frame while it
    // shows.
    kit::Bob(medal, {0, 8});
    sign.SetActive(false);
    tutorial.Owner().Add<BillMarker>(tutorial, sign);
}

void AddDraggingHand(Object& track) {
    TutorialMovement& finger = kit::Node(track, "Finger").Add<TutorialMovement>();
    finger.radiusX = finger.radiusY = kEightRadius;
    kit::Panel(finger.Owner(), {.size = Vec2(36)}, theme::kCoin);
    // Placed so that its fingertip is on the dot.
    kit::Icon(finger.Owner(), {"hand"}, {{19, -36}, Vec2(96)});
}

Tutorial& AddTutorial(Scene& level) {
    Object& root = level.AddRoot("Tutorial");
    Tutorial& tutorial = root.Add<Tutorial>();
    tutorial.arrowOffset = kUp * 0.6f;
    tutorial.arrow = root.AddChild("Arrow");
    AddArrowModel(*tutorial.arrow, {0, 0.9f, 2.3f}).SetLocalScale(0.75f);
    tutorial.arrow->SetActive(false);
    AddBillMarker(tutorial);
    return tutorial;
}

}  // namespace

void BuildTutorial(Scene& level, Object& firstGroup, Object& secondGroup, Object& wayOut) {
    Tutorial& tutorial = AddTutorial(level);
    tutorial.TutorialEnemies1 = firstGroup;
    tutorial.TutorialEnemies2 = secondGroup;
    tutorial.NextLevel = wayOut;
    AddCircle(firstGroup);
    AddCircle(secondGroup);
}

void BuildTutorial(Scene& level) {
    // The groups and the way out stay unset here.
    AddTutorial(level);
}

void BuildSteeringHint(MainScene& main) {
    Object& hint = kit::Node(*main.hud, "SteeringHint", {{0, 205}, {}, anchor::kBottom});
    Object& view = kit::Node(hint, "View");
    // The label, the picture and the hand all hang under the view, so this one group covers them.
    hint.Add<SteeringHint>().view = view.Add<CanvasGroup>();
    kit::Label(view, "Drag to steer", {{0, -145}, {340, 52}}, 40);
    AddDraggingHand(kit::Icon(view, {"figure_eight"}, {.size = {280, 128}}).Owner());
}

}  // namespace coil
