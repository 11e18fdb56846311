#include "content/meta/Board.h"
#include "content/meta/MetaInterface.h"
#include "foundation/Layers.h"
#include "meta/MetaTutorialController.h"
#include "meta/SinglePlace.h"
#include "meta/UIController.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Canvas.h"

namespace coil {
namespace {

using namespace kit;

constexpr float kDimming = 0.55f;

// The hand's spot is that of its finger tip.
Object& AddHand(Object& parent, Vec2 tip, Vec2 anchor = anchor::kCenter) {
    Object& hand = Icon(parent, {"hand"}, {tip, {92, 92}, anchor}).Owner();
    hand.Get<Rect>()->pivot = {0.28f, 0.92f};
    return hand;
}

// A speech bubble, which answers to the triggers "Show" and "Hide" followed by `part`.
Object& AddHint(Animator& hints, std::string_view part, std::string_view text, const Sprite& icon, Vec2 at,
                Vec2 anchor) {
    Object& hint = Cover(hints.Owner(), fmt::format("{}Hint", part));
    const Vec2 size{400, 72};
    Object& bubble = Node(hint, "Bubble", {at, size, anchor});
    Panel(bubble, {{0, -5}, size}, theme::kCardEdge, 26);
    Panel(bubble, {.size = size}, kWhite, 26);
    Icon(bubble, icon, {{42, 0}, {52, 52}, anchor::kLeft});
    Caption(bubble, text, {{28, 0}, {312, 62}}, 26);

    const Ref<Animator> own = AddShowAndHide(hint, bubble);
    for (const char* verb : {"Show", "Hide"}) {
        const std::string trigger = fmt::format("{}{}", verb, part);
        hints.AddState({.name = trigger, .onEnter = [own, verb] { own->SetTrigger(verb); }});
        hints.OnTrigger(trigger, trigger);
    }
    return hint;
}

// It stands on the board itself, so that it finds the eggs on a screen of any shape.
Animator& AddMergeFinger(const Board& board) {
    const auto above = [&](int i) { return board.tutorialPlaces[i]->GetSpawnPosition() + kUp; };
    Object& finger = board.view.AddChild("MergeFinger");
    finger.SetLayer(layers::kBoardEgg);
    auto& canvas = finger.Add<WorldCanvas>();
    canvas.unit = 0.02f;
    canvas.facesCamera = true;
    canvas.onTop = true;
    Object& hand = AddHand(finger, {});
    finger.Add<Tween>(Clip()
                          .Scale(hand, 1.25f, 1, {0.25f})
                          .Move(finger, above(0), above(1), {0.9f, Ease::InOut, 0.3f})
                          .Scale(hand, 1, 1.25f, {0.25f, Ease::Out, 1.25f})
                          .Move(finger, above(1), above(0), {0.3f, Ease::InOut, 1.6f}),
                      Tween::Mode::Loop);
    return AddShowAndHide(finger, {});
}

}  // namespace

void BuildMetaHints(UIController& ui, const Board& board) {
    Animator& hints = SafeArea(*ui.MetaGameUI).Add<Animator>().AddState({"None"});
    ui._tutorialAnimator = hints;
    Object& first = AddHint(hints, "First", "Tap to place an egg", {"egg"}, {0, 182}, anchor::kBottom);
    Bob(AddHand(first, {88, 92}, anchor::kBottom), {4, -6});
    AddHint(hints, "Second", "Drag to merge them", {"eggs"}, {0, -226}, anchor::kTop);
    Object& third =
        AddHint(hints, "Third", "Go find more eggs!", {"snake_head"}, {0, -196}, anchor::kTop);
    Object& exitHand = AddHand(third, {84, -46}, anchor::kTopLeft);
    exitHand.SetLocalRotation(TurnAbout(kForward, 65));
    Bob(exitHand, {6, 0});

    MetaTutorialController& tutorial = *ui.Owner().Get<MetaTutorialController>();
    tutorial._tutorialBlackPlane = board.dimmer;
    tutorial._tutorialCamera = board.eggCamera;
    tutorial._planeGoalAlpha = kDimming;
    tutorial._colorChangeSpeed = 2;
    tutorial._tutorialFingerAnimator = AddMergeFinger(board);
    tutorial._tutorialObjects = {tutorial._tutorialFingerAnimator->Owner()};
}

}  // namespace coil
