#include "content/kit/Fittings.h"
#include "content/meta/Board.h"
#include "content/meta/MetaInterface.h"
#include "foundation/Layers.h"
#include "meta/MetaTutorialController.h"
#include "meta/SingleDragableObject.h"
#include "meta/SinglePlace.h"
#include "meta/UIController.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"

namespace coil {
namespace {

constexpr float kDimming = 0.55f;
// Clear of the eggs in the back row.
constexpr Vec2 kUnderLevelBar{0, -180};
// The last hint takes the spot of the banner that greets a new egg.
constexpr float kBannerWait = 1;

// The hand's spot is that of its finger tip.
Object& AddHand(Object& parent, Vec2 tip, Vec2 anchor = anchor::kCenter) {
    Object& hand = kit::Icon(parent, {"hand"}, {tip, {92, 92}, anchor}).Owner();
    hand.Get<Rect>()->pivot = {0.28f, 0.92f};
    return hand;
}

struct Hint {
    // It answers to the triggers "Show" and "Hide" followed by this.
    std::string_view part;
    std::string_view text;
    Sprite icon;
    Vec2 at, anchor;
    float delay = 0;
};

Object& AddHint(Animator& hints, const Hint& what) {
    Object& hint = kit::Cover(hints.Owner(), fmt::format("{}Hint", what.part));
    const Vec2 size{400, 72};
    Object& bubble = kit::Node(hint, "Bubble", {what.at, size, what.anchor});
    kit::Panel(bubble, {{0, -5}, size}, theme::kCardEdge, 26);
    kit::Panel(bubble, {.size = size}, kWhite, 26);
    kit::Icon(bubble, what.icon, {{42, 0}, {52, 52}, anchor::kLeft});
    kit::Caption(bubble, what.text, {{28, 0}, {312, 62}}, 26);

    const Ref<Animator> own = AddShowAndHide(hint, bubble, what.delay);
    for (const char* verb : {"Show", "Hide"}) {
        const std::string trigger = fmt::format("{}{}", verb, what.part);
        hints.AddState({.name = trigger, .onEnter = [own, verb] { own->SetTrigger(verb); }});
        hints.OnTrigger(trigger, trigger);
    }
    return hint;
}

// A point on the way between the first two eggs that match, wherever the player has moved them.
std::optional<Vec3> AlongMerge(const std::vector<Ref<SinglePlace>>& places, float along) {
    for (const Ref<SinglePlace> from : places) {
        for (const Ref<SinglePlace> to : places) {
            if (from == to || !from->IsBusy() || !to->IsBusy()) continue;
            if (from->IsMerging() || !to->CanMerge(*from->GetCurentObject())) continue;
            return Lerp(from->GetPlaceSitPosition(), to->GetPlaceSitPosition(), along);
        }
    }
    return std::nullopt;
}

// The hand presses, drags, lets go and hurries back.
Clip MergeGesture(Object& finger, Object& hand, const Board& board) {
    constexpr float kPress = 0.3f, kDrag = 0.9f, kRound = 1.9f;
    const auto pose = [finger = Ref(finger), places = board.places](float time) {
        const float there = Eased(Ease::InOut, Clamp01((time - kPress) / kDrag));
        const float back = Eased(Ease::InOut, Clamp01(1 - (kRound - time) / kPress));
        if (const auto point = AlongMerge(places, there - back)) finger->SetPosition(*point + kUp);
    };
    return Clip()
        .Drive(pose, 0, kRound, {kRound, Ease::Linear})
        .Scale(hand, 1.25f, 1, {kPress})
        .Scale(hand, 1, 1.25f, {kPress, Ease::Out, kPress + kDrag});
}

// It stands on the board itself, so that it finds the eggs on a screen of any shape.
Animator& AddMergeFinger(const Board& board) {
    Object& finger = board.view.AddChild("MergeFinger");
    finger.SetLayer(layers::kBoardEgg);
    kit::AddBillboard(finger, 0.02f);
    kit::Loop(finger, MergeGesture(finger, AddHand(finger, {}), board));
    return AddShowAndHide(finger, {});
}

}  // namespace

void BuildMetaHints(UIController& ui, const Board& board) {
    Animator& hints = kit::SafeArea(*ui.MetaGameUI).Add<Animator>().AddState({"None"});
    ui._tutorialAnimator = hints;
    Object& first = AddHint(hints, {"First", "Tap to place an egg", {"egg"}, {0, 182}, anchor::kBottom});
    kit::Bob(AddHand(first, {106, 96}, anchor::kBottom), {4, -6});
    AddHint(hints, {"Second", "Drag to merge them", {"eggs"}, kUnderLevelBar, anchor::kTop});
    Object& third = AddHint(
        hints, {"Third", "Go find more eggs!", {"snake_head"}, kUnderLevelBar, anchor::kTop, kBannerWait});
    Object& exitHand = AddHand(third, {84, -46}, anchor::kTopLeft);
    exitHand.SetLocalRotation(TurnAbout(kForward, 65));
    kit::Bob(exitHand, {6, 0});

    MetaTutorialController& tutorial = *ui.Owner().Get<MetaTutorialController>();
    tutorial._tutorialBlackPlane = board.dimmer;
    tutorial._tutorialCamera = board.eggCamera;
    tutorial._planeGoalAlpha = kDimming;
    tutorial._colorChangeSpeed = 2;
    tutorial._tutorialFingerAnimator = AddMergeFinger(board);
    tutorial._tutorialObjects = {tutorial._tutorialFingerAnimator->Owner()};
}

}  // namespace coil
