/*
 * Builds the prize wheel and the panel that then offers the prize. The zones and pegs are triggers
 * that turn with the wheel, while a still needle on the hub senses them. Each zone stores the
 * starting speed that brings it to rest under the pointer, worked out from the same slowdown that
 * is given to the UIController. The wheel panel runs on three animators: one takes the game's
 * triggers and passes "Show" and "Hide" on to the other two, for the whole panel and for its
 * buttons.
 */
#include "content/meta/MetaInterface.h"
#include "content/meta/MetaTuning.h"
#include "foundation/Markers.h"
#include "meta/FortuneWheelArrow.h"
#include "meta/LevelUpController.h"
#include "meta/UIController.h"
#include "platform/physics/Collider2D.h"

// Angles on the wheel run counter-clockwise from the top. It turns clockwise, so a turn by an angle brings
// what stood at that angle under the pointer.
namespace coil {
namespace {

constexpr int kZones = 8;
// 45 degrees.
constexpr float kZoneAngle = 360.0f / kZones;
constexpr float kRadius = 235;
// Where the wheel's picture has room for them.
constexpr float kPrizeRadius = kRadius * 145 / 256;
constexpr float kPegRadius = kRadius * 231 / 256;
// The seconds for which the wheel is seen at rest before the offer covers it.
constexpr float kPrizePause = 0.5f;

// By `WheelPrice`.
const std::vector<Sprite> kPrizeIcons{{"gift"},    {"length"}, {"capacity"}, {"speed"},
                                      {"booster"}, {"coins"},  {"eggs"},     {"skins"}};

// Angle 0 gives (0, radius) and 90 gives (-radius, 0), on the left.
Vec2 OnWheel(float angle, float radius) {
    return Vec2(-std::sin(Radians(angle)), std::cos(Radians(angle))) * radius;
}

// A wheel that starts at the speed s and loses d every frame turns s + (s - d) + ... = s (s + d) / 2d.
float SpinForce(float turn, float slowdown) {
    // The formula above solved for s. With a turn of 10 and a slowdown of 1 it gives (9 - 1) / 2 =
    // 4, and indeed 4 + 3 + 2 + 1 = 10. The slowdown must be above 0, as 0 would yield a speed of
    // 0.
    return (std::sqrt(slowdown * slowdown + 8 * slowdown * turn) - slowdown) / 2;
}

// An object at the hub, turned by `angle`, whose trigger is a slice of the wheel.
Object& AddSlice(Object& wheel, std::string name, float angle, float from, float to) {
    Object& slice = kit::Node(wheel, std::move(name));
    slice.SetLocalRotation(TurnAbout(kForward, angle));
    // A triangle from the hub, with its angles counted from the slice's own direction. Its outer
    // edge is straight, so a 45 degree slice reaches about 217 in the middle, still well past the
    // needle.
    slice.Add<Collider2D>().outline = {{}, OnWheel(from, kRadius), OnWheel(to, kRadius)};
    return slice;
}

SinglePriceZone& AddZone(Object& wheel, int index, const MetaTuning& tuning) {
    const float angle = kZoneAngle * index;
    Object& slice = AddSlice(wheel, fmt::format("Zone{}", index), angle, -kZoneAngle / 2, kZoneAngle / 2);
    SinglePriceZone& zone = slice.Add<SinglePriceZone>();
    zone._priceSprites = kPrizeIcons;
    zone._priceImage = kit::Icon(slice, {}, {{0, kPrizeRadius + 12}, {72, 72}});
    zone._amountText = kit::Label(slice, "", {{0, kPrizeRadius - 38}, {68, 30}}, 26);
    // Full turns plus the zone's own angle bring the middle of the zone under the pointer, counted
    // from an unturned wheel. Zone 2 with 3 turns needs 1080 + 90 = 1170 degrees.
    zone._requiredSpinForce = SpinForce(360.0f * tuning.wheelTurns + angle, tuning.wheelSlowdown);
    return zone;
}

// Its trigger trails behind it, so that the pointer cannot miss it between two frames. Returns its star.
Image& AddPeg(Object& wheel, int index) {
    // The half step puts a peg on the border between two zones. Peg 0 stands at 22.5 degrees and
    // its trigger spans 19.5 to 45, so even a frame that turns the wheel by 25 degrees still meets
    // it.
    Object& peg = AddSlice(wheel, "Peg", kZoneAngle * (index + 0.5f), -3, kZoneAngle / 2);
    peg.Add<SingleFortuneWheelStar>();
    kit::Panel(peg, {{0, kPegRadius}, {16, 16}}, kWhite);
    return kit::Icon(peg, {"star"}, {{0, kPegRadius}, {36, 36}});
}

// What senses the zones is a needle that keeps still. The pointer that is drawn flicks over the pegs.
void AddPointer(Object& hub, UIController& ui) {
    // It hangs on the hub and not on the wheel, or it would turn along with the zones.
    Object& needle = kit::Node(hub, "WheelArrow");
    Collider2D& sensor = needle.Add<Collider2D>();
    sensor.sensing = true;
    // A sliver one unit wide, so that it lies across two zones at once only right at a border.
    sensor.outline = {{0, kPrizeRadius}, {0.5f, kPrizeRadius + 10}, {-0.5f, kPrizeRadius + 10}};
    ui.WheelArrow = needle.Add<FortuneWheelArrow>();

    Object& pointer = kit::Icon(hub, {"wheel_pointer"}, {{0, kRadius + 12}, {84, 84}}).Owner();
    pointer.Get<Rect>()->pivot = {0.5f, 0.63f};
    // The pointer jumps to 30 degrees at once and springs back. The parameter "RotationSpeed" sets
    // how fast that plays.
    const Clip flick = Clip().Turn(pointer, {0, 0, 30}, {}, {0.7f, Ease::OutBack});
    ui.LuckWheelArrowAnimator = pointer.Add<Animator>()
                                    .AddState({"Rest"})
                                    .AddState({.name = "Skip", .clip = flick, .speed = "RotationSpeed"})
                                    .AddParameter("RotationSpeed", 1.0f)
                                    .OnTrigger("Skip", "Skip");
}

void AddWheel(Object& hub, UIController& ui, const MetaTuning& tuning) {
    kit::Spin(kit::Icon(hub, {"rays"}, {.size = Vec2(kRadius * 3.2f)}, kWhite.WithAlpha(0.4f)).Owner(), 24);
    ui._badFortuneWheelImage = {"wheel_plain"};
    ui._goodFortuneWheelImage = {"wheel_gold"};
    ui._fortuneWheelImage = kit::Icon(hub, ui._badFortuneWheelImage, {.size = Vec2(2 * kRadius)});
    ui.WheelPart = ui._fortuneWheelImage->Owner();
    // This must be the slowdown that AddZone passes to SpinForce. If the two differed, the wheel
    // would come to rest away from the chosen zone.
    ui.WheelSpeedLost = tuning.wheelSlowdown;
    auto& zones = ui.Owner().Get<LevelUpController>()->_levelUpPriceZones;
    // Zones and pegs are children of the wheel and turn with it. The list keeps the order of the
    // angles, so entry i stands at 45 * i degrees.
    for (int i = 0; i < kZones; ++i) zones.emplace_back(AddZone(*ui.WheelPart, i, tuning));
    for (int i = 0; i < kZones; ++i) ui._starsImages.emplace_back(AddPeg(*ui.WheelPart, i));
    AddPointer(hub, ui);
}

void AddWheelButtons(Object& buttons, UIController& ui) {
    const kit::ButtonParts spin =
        kit::TextButton(buttons, "SpinWheel", theme::kGreenButton, "Spin", {{0, -290}, {270, 90}});
    Object& face = spin.button.Owner();
    kit::Breathe(face);
    ui.SpinWheelButton = spin.button;
    ui.SpinButtonText = spin.label;
    // A second label on the same button, for the spin that is paid with a video. It starts
    // switched off, so the two texts do not overlap.
    ui.SpinButtonForRvText = kit::Label(face, "Spin", {{30, 3}, {130, 70}}, spin.label.size);
    kit::FollowVideos(ui.SpinButtonForRvText->Owner(), *face.Get<Image>(),
                      kit::VideoIcon(ui.SpinButtonForRvText->Owner(), {{-96, 0}, {52, 52}}));
    ui.SpinButtonForRvText->Owner().SetActive(false);
    ui.NoSpinButton =
        kit::TextButton(buttons, "NoSpin", theme::kBlueButton, "No thanks", {{0, -384}, {190, 58}}).button;
}

// The buttons are gone while the wheel turns, and it lingers a moment on the prize.
void AnimateWheelPanel(Object& panel, Object& content, Object& buttons, UIController& ui) {
    const Ref<Animator> controls = AddShowAndHide(buttons, {});
    const Ref<Animator> whole = AddShowAndHide(panel, content);
    // The lambdas copy their Refs, since the animator keeps calling them after this function has
    // returned.
    const auto show = [=] {
        whole->SetTrigger("Show");
        controls->SetTrigger("Show");
    };
    // The face was also handed to FollowVideos, so a free spin puts the green back before showing.
    const auto showFree = [show, face = ui.SpinWheelButton->Owner().Get<Image>()] {
        face->sprite = theme::kGreenButton;
        show();
    };
    const auto hide = [=] { whole->SetTrigger("Hide"); };
    // From "Spinning", "Hide" goes through "Stopped", whose pulse lasts kPrizePause before the
    // panel leaves. From the other states, as when the spin is declined, it leaves at once. The
    // pulse scales the wheel's parent, so the pointer swells with it.
    ui.LuckWheelAnimator =
        content.Add<Animator>()
            .AddState({.name = "Hidden", .onEnter = hide})
            .AddState({.name = "Free", .onEnter = showFree})
            .AddState({.name = "Video", .onEnter = show})
            .AddState({.name = "Spinning", .onEnter = [=] { controls->SetTrigger("Hide"); }})
            .AddState({.name = "Stopped",
                       .clip = Clip().Scale(*ui.WheelPart->Parent(), 1, 1.05f, {kPrizePause, Ease::Pulse}),
                       .next = "Hidden"})
            .OnTrigger("Show", "Free")
            .OnTrigger("ShowRewardedSpin", "Video")
            .OnTrigger("StartSpin", "Spinning")
            .OnTrigger("Hide", "Stopped", {"Spinning"})
            .OnTrigger("Hide", "Hidden");
}

void AddWheelPanel(Object& parent, UIController& ui, const MetaTuning& tuning) {
    Object& panel = kit::Cover(parent, "WheelPanel");
    kit::Backdrop(panel, theme::kInk.WithAlpha(0.8f));
    Object& content = kit::Node(panel, "Content");
    AddWheel(kit::Node(content, "Hub", {{0, 20}}), ui, tuning);
    ui.WheelPanelHeader = kit::Label(content, "", {{0, 346}, {480, 60}}, 42);
    Object& buttons = kit::Node(content, "Buttons");
    AddWheelButtons(buttons, ui);
    // This comes last, because it reads the spin button and the wheel that the calls above have
    // stored in the UIController.
    AnimateWheelPanel(panel, content, buttons, ui);
}

void AddOfferPanel(Object& parent, UIController& ui) {
    Object& panel = kit::Cover(parent, "OfferPanel");
    kit::Backdrop(panel);
    Object& card = kit::Card(panel, "Your prize", {.size = {420, 440}}).card;
    ui._offerImage = kit::Showcase(card, {}, {{0, 72}, {150, 150}});
    ui._offerText = kit::Caption(card, "", {{0, -66}, {380, 70}}, 38);
    // Keeps the prize on a single line.
    ui._offerText->wraps = false;
    ui._offerAcceptButton =
        kit::TextButton(card, "AcceptPrize", theme::kGreenButton, "Claim", {{0, -156}, {250, 78}}, {"check"})
            .button;
    // Waits as long as the wheel rests in "Stopped", so the offer appears just as the wheel panel
    // begins to leave.
    ui._offerAnimator = AddShowAndHide(panel, card, kPrizePause);

    // The enumerator's value is the index, so kPrizeIcons must keep the order of WheelPrice.
    const auto icon = [](WheelPrice kind) { return kPrizeIcons[static_cast<int>(kind)]; };
    ui._lengthOfferSprite = icon(WheelPrice::Length);
    ui._capacityOfferSprite = icon(WheelPrice::Capacity);
    ui._speedOfferSprite = icon(WheelPrice::Speed);
    ui._boosterOfferSprite = icon(WheelPrice::Booster);
    ui._moneyOfferSprite = icon(WheelPrice::Money);
    ui._eggsOfferSprite = icon(WheelPrice::Eggs);
}

}  // namespace

void BuildMetaPrizes(MainScene& main, UIController& ui, const MetaTuning& tuning) {
    AddWheelPanel(main.panels, ui, tuning);
    // Added second to the same parent, after the wheel it follows in play.
    AddOfferPanel(main.panels, ui);
}

}  // namespace coil
