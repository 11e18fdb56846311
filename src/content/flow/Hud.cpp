/*
 * Builds the joystick, the in-game screen with its counters, buttons, messages and gauges, and the
 * notice about unsaved progress. The helpers create the objects and put references to them into
 * widget components, which drive them during play. Parts that show just at times, such as event
 * markers, the boss medal and the cross promotion, start inactive. BuildHud also records the safe
 * area as the scene's HUD, which the settings builder needs later, so it has to run first.
 */
#include "content/MainScene.h"
#include "content/flow/Flow.h"
#include "content/kit/Kit.h"
#include "economy/skins/SkinsManager.h"
#include "levels/LevelEvent.h"
#include "meta/MetaGameCountFeedback.h"
#include "platform/core/Time.h"
#include "platform/input/Joystick.h"
#include "platform/ui/Canvas.h"
#include "snake/SnakeFeverWidget.h"
#include "ui/hud/BoneWidget.h"
#include "ui/hud/LevelEventWidget.h"
#include "ui/hud/ProgressBarWidget.h"
#include "ui/hud/SaveNotice.h"
#include "ui/screens/InGameScreen.h"

namespace coil {
namespace {

// The skins and eggs buttons are centred 206 and 292 below the top, 86 apart, so this height
// leaves a gap of 16 between them.
constexpr Vec2 kSideButton{70, 70};

// The base is sized from the joystick's own reach, so the picture follows when the reach is
// changed: a reach of 100 would give 100 * 2 + 16 = 216.
void AddJoystick(Object& rig) {
    Joystick& joystick = rig.Add<Joystick>();
    // It is partly dark, to stay in sight on sand and snow.
    joystick.base = kit::Icon(rig, {"joystick"}, {.size = Vec2(joystick.reach * 2 + 16)}).Owner();
    // The dark panel shows as a rim of 3.5 around the light one, (60 - 53) / 2. The light panel is
    // its child, so moving the knob moves both.
    joystick.knob = kit::Panel(rig, {.size = {60, 60}}, theme::kInk.WithAlpha(0.3f)).Owner();
    kit::Panel(*joystick.knob, {.size = {53, 53}}, kWhite.WithAlpha(0.92f));
}

// The widget and its pulse go on the pill, the label's parent, so icon, number and background grow
// as one.
void AddBoneCounter(Object& hud) {
    Text& label = kit::Pill(hud, "Bones", {"bone"}, {{-258, -48}, {160, 46}, anchor::kTopRight});
    Object& pill = *label.Owner().Parent();
    BoneWidget& widget = pill.Add<BoneWidget>();
    widget.maxColor = theme::kFullBelly;
    widget.boneLabel = label;
    widget.scaleAnimation = kit::Pulse(pill);
}

// At one end of the progress bar.
Object& AddMilestone(Object& bar, float side, Color color) {
    // Pass -1 for the left end and 1 for the right. The medal's centre lies 18 beyond the bar's
    // end and its half width is 25, so it covers the last 7 of the bar and leaves no gap.
    return kit::Medal(bar, {{side * (LevelEventWidget::kBarWidth / 2 + 18), 0}, {50, 50}}, color);
}

// The marker is anchored to the bar's left end and starts inactive, without icons. The two icons
// share one place, for the off and the on state.
LevelEventWidget& AddEventMarker(Object& bar) {
    Object& marker = kit::Node(bar, "EventMarker", {{0, -42}, {34, 34}, anchor::kLeft});
    LevelEventWidget& widget = marker.Add<LevelEventWidget>();
    widget.arrow = kit::Icon(marker, {"pin"}, {{0, 19}, {18, 14}});
    widget.bg = kit::Panel(marker, {.size = {34, 34}}, kWhite);
    widget.iconOff = kit::Icon(marker, {}, {.size = {21, 21}}, theme::kMuted);
    widget.iconOn = kit::Icon(marker, {}, {.size = {21, 21}});
    // Both colours of each pair are set alike, so the widget gets the same value whichever of the
    // two it reads.
    widget.activeColor = widget.activeColor2 = theme::kBuy;
    widget.inactiveColor = widget.inactiveColor2 = kWhite;
    marker.SetActive(false);
    return widget;
}

// While the snake crosses to the next island, both ends of the bar bear that island's number.
class HidesWhileCrossing : public Component {
public:
    HidesWhileCrossing(const ProgressBarWidget& bar, CanvasGroup& group) : bar(bar), group(group) {}

    // Equal texts on the two labels are the sign of a crossing. Two blank labels count as equal
    // too, so the bar stays faded until they are filled. At 8 per second a full fade takes an
    // eighth of a second: a frame of 0.016 s moves alpha by 0.128, which makes eight frames. The
    // clamp lets a fade turn round at once instead of first working off an overshoot.
    void LateStep() override {
        constexpr float kFadeSpeed = 8;
        const bool crossing = bar->levelText->GetText() == bar->nextLevelText->GetText();
        group->alpha = Clamp01(group->alpha + (crossing ? -kFadeSpeed : kFadeSpeed) * Time::RealDelta());
    }

private:
    Ref<const ProgressBarWidget> bar;
    Ref<CanvasGroup> group;
};

// Later children are drawn over earlier ones, so the order matters: backing, fill, event markers,
// then the medals at the ends.
ProgressBarWidget& AddProgressBar(Object& hud) {
    constexpr float kWidth = LevelEventWidget::kBarWidth;
    Object& bar = kit::Node(hud, "Progress", {{0, -112}, {kWidth, 28}, anchor::kTop});
    bar.Add<Covering>();
    bar.Add<LevelProgressionWidget>();
    ProgressBarWidget& widget = bar.Add<ProgressBarWidget>();
    // The group is created as an argument, so it exists before the component that fades it. Being
    // on the bar itself, it fades the medals and markers as well.
    bar.Add<HidesWhileCrossing>(widget, bar.Add<CanvasGroup>());
    // The backing is 8 wider and 8 higher than the fill below, which leaves an even rim of 4 on
    // all sides.
    kit::Panel(bar, {.size = {kWidth + 12, 28}}, theme::kSmoke);
    widget.levelProgress = kit::Panel(bar, {.size = {kWidth + 4, 20}}, theme::kCoin);
    widget.levelProgress->fillAmount = 0;
    // Markers for the fullest possible level are made up front, so a level with fewer events
    // simply leaves some inactive.
    for (size_t i = 0; i < LevelEvent::kMostPerLevel; ++i) {
        widget.levelEventWidgets.emplace_back(AddEventMarker(bar));
    }

    widget.PreviousLevelWidget = AddMilestone(bar, -1, theme::kSnake);
    widget.levelText = kit::Label(*widget.PreviousLevelWidget, "", {.size = {38, 38}});
    widget.LevelWidget = AddMilestone(bar, 1, theme::kMuted);
    widget.nextLevelText = kit::Label(*widget.LevelWidget, "", {.size = {38, 38}});
    // Shares the right end with the next level's medal. It starts inactive, so the numbered medal
    // is the one seen at first.
    widget.BossWidget = AddMilestone(bar, 1, theme::kInk);
    kit::Icon(*widget.BossWidget, {"boss"}, {{0, 2}, {46, 46}});
    widget.BossWidget->SetActive(false);
    return widget;
}

void AddSideButtons(InGameScreen& screen, Object& hud) {
    Button& eggs = kit::IconButton(hud, "OpenEggs", theme::kBlueButton, {"egg"},
                                   {{52, -292}, kSideButton, anchor::kTopLeft});
    // The controller is looked up at the moment of the press, so the button keeps no reference to
    // it from build time.
    eggs.onClick.Register([] { BrenmarController::instance->LoadMetaWindow(); });
    screen.metaGameButton = eggs.Owner();

    MetaGameCountFeedback& count = eggs.Owner().Add<MetaGameCountFeedback>();
    count.number = kit::Badge(eggs.Owner(), "EggCount");
    // This is the badge around the number, so the feedback can switch the whole badge and not just
    // its digits.
    count.obj = count.number->Owner().Parent();

    screen.handTutorial = kit::Icon(eggs.Owner(), {"hand"}, {{46, -36}, {72, 72}}).Owner();
    kit::Bob(*screen.handTutorial, {6, -6});

    Button& skins = kit::IconButton(hud, "OpenSkins", theme::kBlueButton, {"skins"},
                                    {{52, -206}, kSideButton, anchor::kTopLeft});
    kit::OnClick(skins, skins.Owner().Add<SkinsManager>(), &SkinsManager::OpenSkinsPopup);
    screen.SkinsButton = skins.Owner();
}

// The tutorial text and the feedback message take up nearly the same place below the progress bar.
// The message has its own group, so it can fade without touching the tutorial.
void AddMessages(InGameScreen& screen, Object& hud) {
    screen.tutorialText = kit::Label(hud, "", {{0, -205}, {400, 64}, anchor::kTop}, 46);
    kit::Breathe(screen.tutorialText->Owner());

    Object& message = kit::Panel(hud, {{0, -226}, {320, 58}, anchor::kTop}, theme::kSmoke).Owner();
    screen.feedbackText = kit::Label(message, "", {.size = {284, 52}}, 36);
    screen.feedbackText->color = theme::kCoin;
    CanvasGroup& group = message.Add<CanvasGroup>();
    // Hidden until the tween is played. The clip's last step fades back to 0, so the message ends
    // as it began and can be shown again.
    group.alpha = 0;
    screen.feedbackTween = message.Add<Tween>(Clip()
                                                  .Scale(message, 0.4f, 1, {0.35f, Ease::OutBack})
                                                  .Fade(group, 0, 1, {0.15f})
                                                  .Fade(group, 1, 0, {0.4f, Ease::In, 2}));
}

Object& AddCrossPromo(Object& hud) {
    Object& card =
        kit::Panel(hud, {{100, 54}, {168, 72}, anchor::kBottomLeft}, kWhite.WithAlpha(0.92f), 20).Owner();
    card.SetName("CrossPromo");
    kit::Breathe(kit::Icon(card, {"logo"}, {{38, 0}, {58, 58}, anchor::kLeft}).Owner());
    kit::Caption(card, "Coil", {{32, 11}, {88, 34}}, 30);
    kit::Caption(card, "Loop them all!", {{32, -16}, {92, 18}}, 13, theme::kMuted);
    card.SetActive(false);
    return card;
}

// The bar is 8 smaller than its gauge both ways, for a rim of 4. The flame is added after it and
// so lies over its left end.
SnakeFeverWidget& AddFeverGauge(Object& hud) {
    Object& gauge = kit::Panel(hud, {{0, 60}, {220, 24}, anchor::kBottom}, theme::kSmoke).Owner();
    gauge.Add<Covering>();
    SnakeFeverWidget& widget = gauge.Add<SnakeFeverWidget>();
    widget.feverBar = kit::Panel(gauge, {.size = {212, 16}}, theme::kVideo);
    widget.colorGlow = theme::kCoin;
    kit::Icon(gauge, {"flame"}, {{0, 4}, {44, 44}, anchor::kLeft});
    return widget;
}

}  // namespace

void BuildHud(MainScene& main) {
    AddJoystick(main.steering);

    InGameScreen& screen = kit::AddView<InGameScreen>(main.screens, "InGameScreen");
    Object& hud = kit::SafeArea(screen.Owner());
    // Has to be set before BuildSettings runs, because that dereferences it to place the gear and
    // the drawer.
    main.hud = hud;
    AddBoneCounter(hud);
    AddSideButtons(screen, hud);
    AddMessages(screen, hud);
    screen.progressBar = AddProgressBar(hud);
    screen.crossPromo = AddCrossPromo(hud);
    screen.snakeFeverWidget = AddFeverGauge(hud);
}

void BuildSaveNotice(MainScene& main) {
    Object& area = kit::SafeArea(main.overlay);
    area.SetName("SaveNotice");
    // The widget sits on the area and not on the pill it controls, so switching the pill off
    // leaves the widget's own object active.
    SaveNotice& widget = area.Add<SaveNotice>();
    // Low on the screen, clear of the fever gauge, the cross promotion and the buttons of the screens.
    Text& label = kit::Pill(area, "Notice", {"warning"}, {{-176, 22}, {330, 32}, anchor::kBottomRight});
    label.SetText("Progress is not being saved");
    widget.label = label;
    widget.notice = *label.Owner().Parent();
    widget.notice->SetActive(false);
}

}  // namespace coil
