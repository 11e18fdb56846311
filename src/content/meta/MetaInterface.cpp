/*
 * Builds the screen over the egg board and the curtain that hides the switch to and from it. Each
 * helper creates its widgets and stores them in fields of UIController, MetaScreen or
 * BestEggRewardedButton, through which the game code drives them. Panels that come and go share
 * one small state machine, made by AddShowAndHide and worked by the triggers "Show" and "Hide".
 * Entrances on this screen wait for as long as the curtain takes to close.
 */
#include "content/meta/MetaInterface.h"

#include "content/meta/Board.h"
#include "content/meta/MetaTuning.h"
#include "meta/BestEggRewardedButton.h"
#include "meta/MetaGameCountFeedback.h"
#include "meta/MetaGameManager.h"
#include "meta/UIController.h"
#include "ui/screens/MetaScreen.h"

namespace coil {
namespace {

// The time the curtain takes to close and again to open. It is also the delay of what appears on
// the screen, so that nothing plays its entrance while the curtain is still closing.
constexpr float kCurtainSeconds = 0.28f;
constexpr float kButtonRow = 78;

// Returns the text, not the disc. The disc is reached as the parent of the text's owner.
Text& LevelDisc(Object& bar, Vec2 side, Color color) {
    return kit::Label(kit::Medal(bar, {{}, {52, 52}, side}, color), "1", {.size = {38, 38}}, 27);
}

void AddLevelBar(Object& area, UIController& ui) {
    Object& bar = kit::Panel(area, {{0, -112}, {330, 30}, anchor::kTop}, theme::kSmoke).Owner();
    bar.SetName("MetaLevelBar");
    ui.LevelUpSlider = bar.Add<Slider>();
    ui.LevelUpSlider->fill = kit::Panel(bar, {.size = {296, 21}}, Color::Hex(0x5ff08a));
    ui.LevelText = LevelDisc(bar, anchor::kLeft, theme::kSnake);
    ui.GoalLevelText = LevelDisc(bar, anchor::kRight, theme::kMuted);
    // The goal's disc hangs under the bar, so while both pulse its own scale multiplies the bar's.
    const Clip cheer = Clip()
                           .Scale(bar, 1, 1.15f, {0.35f, Ease::Pulse})
                           .Scale(*ui.GoalLevelText->Owner().Parent(), 1, 1.7f, {0.6f, Ease::Pulse});
    ui.LevelUpSliderAnimator =
        bar.Add<Animator>().AddState({"Idle"}).AddState({"LevelUP", cheer}).OnTrigger("LevelUP", "LevelUP");
}

// With eggs it counts them; without, it wears the face of a video offer.
void AddSpawnButton(Object& area, UIController& ui, MetaScreen& screen) {
    const Vec2 size{240, 96};
    // There is one button with two faces on it, so a press lands on the same button whichever face
    // is showing.
    ui.MetaEggSpawnButon =
        kit::PushButton(area, "SpawnEgg", theme::kGreenButton, {{0, kButtonRow}, size, anchor::kBottom});
    Object& button = ui.MetaEggSpawnButon->Owner();

    Object& count = kit::Cover(button, "EggCount");
    kit::Icon(count, {"egg"}, {{-46, 4}, {66, 66}});
    kit::Label(count, "×", {{8, 2}, {30, 50}}, 36);
    ui.MetaHasEggsImage = count;
    ui.EggsAmountTextInMetaGame = kit::Label(count, "0", {{66, 4}, {80, 60}}, 46);
    ui.EggsAmountTextInMetaGame->align = Text::Align::Left;

    // This face covers the green one completely. It takes over the button's corner, or green would
    // show at the rim.
    Image& face = kit::Icon(button, theme::kOrangeButton, {.size = size});
    face.corner = button.Get<Image>()->corner;
    Object& offer = face.Owner();
    kit::FollowVideos(offer, face, kit::VideoIcon(offer, {{-72, 3}, {52, 52}}));
    kit::Label(offer, "+", {{-22, 4}, {30, 50}}, 40);
    screen.eggQuantity = kit::Label(offer, "", {{12, 4}, {44, 60}}, 46);
    kit::Icon(offer, {"egg"}, {{68, 4}, {62, 62}});
    ui.RewardedMoreEggsButton = offer;
}

void AddBestEggButton(Object& area, BestEggRewardedButton& offer) {
    const Vec2 size{92, 104};
    // The holder carries the fade and the pop, which leaves the scale of the button inside it free
    // for other effects.
    Object& holder = kit::Node(area, "BestEggOffer", {{-66, kButtonRow + 4}, size, anchor::kBottomRight});
    Button& button = kit::PushButton(holder, "BestEgg", theme::kOrangeButton, {.size = size});
    // It has no sprite yet; BestEggRewardedButton holds the image from here on.
    offer.EggImage = kit::Icon(button.Owner(), {}, {{0, 26}, {76, 76}});
    kit::Bob(offer.EggImage->Owner(), {0, 3});
    kit::FollowVideos(button.Owner(), *button.Owner().Get<Image>(),
                      kit::VideoIcon(button.Owner(), {{0, -27}, {36, 36}}));
    offer.RewardedButtonAnimator = AddShowAndHide(holder, holder);
    kit::OnClick(button, offer, &BestEggRewardedButton::OnRewardedButtonClick);
}

void AddAwayPanel(Object& parent, UIController& ui) {
    // It hangs under the whole screen and not the safe area, so that its backdrop reaches the
    // edges.
    Object& panel = kit::Cover(parent, "AwayIncome");
    kit::Backdrop(panel);
    Object& card = kit::Card(panel, "Egg income", {.size = {420, 450}}).card;
    kit::Showcase(card, {"coins"}, {{0, 92}, {130, 130}});
    kit::Caption(card, "Your eggs have earned", {{0, -20}, {370, 36}}, 25, theme::kMuted);
    ui.OfflineMetaIncomeText = kit::Label(card, "", {{0, -70}, {360, 64}}, 54);
    ui.OfflineMetaIncomeText->color = theme::kCoin;
    ui.OfflineMetaInvomeGetButton = kit::TextButton(card, "CollectEggIncome", theme::kGreenButton, "Collect",
                                                    {{0, -162}, {250, 78}}, {"coin"})
                                        .button;
    ui.OfflineMetaIncomeAnimator = AddShowAndHide(panel, card, kCurtainSeconds);
}

Tween& AddNewEggBanner(Object& area) {
    Object& banner = kit::Node(area, "NewEgg", {{0, -186}, {360, 60}, anchor::kTop});
    kit::Label(banner, "New egg!", {.size = {240, 60}}, 46).color = theme::kCoin;
    for (const float x : {-136.0f, 136.0f}) kit::Icon(banner, {"star"}, {{x, 0}, {46, 46}});
    CanvasGroup& group = banner.Add<CanvasGroup>();
    // Keeps the banner unseen until its tween runs.
    group.alpha = 0;
    // The banner pops in over 0.35 seconds, holds, starts to fade at 1.1 and is gone at 1.4.
    return banner.Add<Tween>(Clip()
                                 .Scale(banner, 0.3f, 1, {0.35f, Ease::OutBack})
                                 .Fade(group, 0, 1, {0.1f})
                                 .Fade(group, 1, 0, {0.3f, Ease::In, 1.1f}));
}

// Closes, stays shut until just after the cameras have switched, and opens.
Clip CurtainClip(Object& curtain, float switchTime) {
    // Anchor and pivot lie on the same edge, so a half grows from that edge towards the middle.
    const auto addHalf = [&](Vec2 side) {
        Image& half = kit::Backdrop(curtain, kBoardSkyTop);
        Rect& rect = *half.Owner().Get<Rect>();
        rect.anchor = rect.pivot = side;
        return Ref(rect);
    };
    const std::array halves{addHalf(anchor::kTop), addHalf(anchor::kBottom)};
    Object& emblem = kit::Showcase(curtain, {"egg"}, {.size = {170, 170}}, kWhite).Owner();
    // Opening begins kCurtainSeconds before the end, which is 0.05 after the switch. The halves
    // have met by the time of the switch if switchTime is at least kCurtainSeconds; with a shorter
    // one the cameras would change in plain view.
    const float seconds = switchTime + 0.05f + kCurtainSeconds;
    // The smaller of the time since the start and the time to the end drives both movements, so
    // opening mirrors closing. Each half stretches to 0.505 of the height, and the overlap of 0.01
    // leaves no seam in the middle.
    const auto pose = [=, showcase = emblem.Parent()](float time) {
        const float shut = Eased(Ease::InOut, std::min(time, seconds - time) / kCurtainSeconds);
        for (const Ref<Rect> half : halves) half->stretch.y = shut * 0.505f;
        showcase->SetLocalScale(shut);
    };
    // A linear run from 0 to seconds over that same duration hands the pose the elapsed time
    // itself.
    return Clip().Drive(pose, 0, seconds, {seconds, Ease::Linear});
}

}  // namespace

// An empty content gives a plain fade. With a delay of 0.28 the fade ends at 0.43 seconds and the
// pop at 0.58, but presses are taken from the moment "Shown" is entered.
Animator& AddShowAndHide(Object& panel, Ref<Object> content, float delay) {
    CanvasGroup& group = panel.Add<CanvasGroup>();
    // The outer lambda is used up within this call. The inner one lives on in the animator, so it
    // holds a Ref of its own.
    const auto setPresses = [&group](bool value) {
        return [group = Ref(group), value] { group->takesPresses = value; };
    };
    Clip entrance = Clip().Fade(group, 0, 1, {0.15f, Ease::Out, delay});
    if (content) entrance.Scale(*content, 0.6f, 1, {0.3f, Ease::OutBack, delay});
    // "Hide" counts only in "Shown". The fade out starts from full alpha, so a panel that is
    // already hidden would otherwise flash up.
    return panel.Add<Animator>()
        .AddState({.name = "Hidden", .clip = Clip().Fade(group, 0, 0, {0}), .onEnter = setPresses(false)})
        .AddState({.name = "Shown", .clip = entrance, .onEnter = setPresses(true)})
        .AddState({.name = "Hiding",
                   .clip = Clip().Fade(group, 1, 0, {0.2f, Ease::In}),
                   .onEnter = setPresses(false)})
        .OnTrigger("Show", "Shown")
        .OnTrigger("Hide", "Hiding", {"Shown"});
}

void BuildMetaScreen(MainScene& main, UIController& ui, const MetaTuning& tuning) {
    // This is set first because the away panel below and BuildMetaHints both build under it.
    ui.MetaGameUI = kit::Cover(main.screens, "MetaGameUI");
    AddShowAndHide(*ui.MetaGameUI, {}, kCurtainSeconds);
    // The close button lies over the away-income panel.
    MetaScreen& screen = kit::AddView<MetaScreen>(main.screens, "MetaScreen");
    screen.freeEggQuantity = tuning.videoEggs;
    Button& close = kit::IconButton(kit::SafeArea(screen.Owner()), "CloseMeta", theme::kRedButton, {"close"},
                                    {{46, -46}, {60, 60}, anchor::kTopLeft});
    screen.tweens.emplace_back(kit::PopIn(close.Owner(), kCurtainSeconds));
    kit::OnClick(close, screen, &MetaScreen::Close);

    Object& area = kit::SafeArea(*ui.MetaGameUI);
    AddLevelBar(area, ui);
    AddSpawnButton(area, ui, screen);
    // The offer's controller must already be on the same object as the UIController, since it is
    // used without a check.
    AddBestEggButton(area, *ui.Owner().Get<BestEggRewardedButton>());
    screen.tween = AddNewEggBanner(area);
    AddAwayPanel(*ui.MetaGameUI, ui);

    // The search includes inactive objects, as the badge may be switched off at this moment. The
    // HUD must contain one, because the result is used right away.
    const auto badge = main.hud->GetInChildren<MetaGameCountFeedback>(Search::WithInactive);
    ui.HasEggsImage = badge->obj;
    ui.EggsAmountTextInMainGame = badge->number;
}

void BuildMetaTransition(MainScene& main, UIController& ui) {
    MetaGameManager& manager = *ui.Owner().Get<MetaGameManager>();
    ui.TransitionUI = kit::Cover(main.overlay, "MetaTransition");
    Object& curtain = kit::Cover(*ui.TransitionUI, "Curtain");
    kit::Backdrop(curtain, kClear);
    const auto show = [&curtain](bool shown) {
        return [curtain = Ref(curtain), shown] { curtain->SetActive(shown); };
    };
    // The delay is read once, here. Changing it on the manager later would not alter the curtain.
    const Clip clip = CurtainClip(curtain, manager.CameraActivationDelay);
    // The animator sits on the parent, since "Open" switches the curtain itself off. After
    // "Switch" has played, it returns to "Open" by itself.
    Animator& animator =
        ui.TransitionUI->Add<Animator>()
            .AddState({.name = "Open", .onEnter = show(false)})
            .AddState({.name = "Switch", .clip = clip, .next = "Open", .onEnter = show(true)})
            .OnTrigger("Switch", "Switch");
    // Opening and closing look the same, so both events pull the same trigger.
    for (CallbackList<>* event : {&manager.onMetaGameOpen, &manager.onMetaGameClose}) {
        event->Register(&animator, [&animator] { animator.SetTrigger("Switch"); });
    }
}

}  // namespace coil
