/*
 * Builds the booster offer, the offline earnings, the clean-map offer, the chest offer and the
 * reward result under the scene's popup root. Each builder adds a view, furnishes it with a card,
 * puts the widgets that change at run time into the view's fields, and ties the buttons to the
 * view's methods. No amounts or rewards are worked out here: labels and pictures start blank, and
 * what they show is left to the views. The chest offer also carries a small component that watches
 * its chest frame by frame.
 */
#include "content/MainScene.h"
#include "content/economy/Economy.h"
#include "content/kit/Kit.h"
#include "economy/boosters/BoostersPopup.h"
#include "economy/chests/ChestRewardPopup.h"
#include "economy/rewards/CleanMapPopup.h"
#include "economy/rewards/OfflineEarningsPopup.h"
#include "economy/rewards/RewardResultPopup.h"

namespace coil {
namespace {

// The offers share one layout: a prize, a line about it, a number, and buttons from the bottom up.
constexpr kit::Spot kTwoButtonCard{.size = {430, 560}};
// The prize, line and number hang from the top while the buttons stand on the bottom, so the
// card's height only changes the gap between them. The number ends 328 + 29 = 357 below the top.
// In the tall card that is 203 above the bottom, and the upper button reaches 142 + 38 = 180. Here
// it is 121, and the lower button reaches 93.
constexpr kit::Spot kOneButtonCard{.size = {430, 478}};
constexpr kit::Spot kPrize{{0, -150}, {140, 140}, anchor::kTop};
constexpr kit::Spot kLine{{0, -272}, {380, 40}, anchor::kTop};
constexpr kit::Spot kNumber{{0, -328}, {300, 58}, anchor::kTop};
constexpr kit::Spot kUpperButton{{0, 142}, {300, 76}, anchor::kBottom};
constexpr kit::Spot kLowerButton{{0, 58}, {300, 70}, anchor::kBottom};

// The kit returns the pill's text, not the pill. The background image is on the text's parent, so
// the recolouring relies on the pill keeping that nesting. The text turns to ink with a clear
// outline to suit the lighter use on a card.
Text& AddNumber(Object& card, const Sprite& icon) {
    Text& number = kit::Pill(card, "Number", icon, kNumber);
    number.Owner().Parent()->Get<Image>()->color = theme::kRow;
    number.color = theme::kInk;
    number.outline = kClear;
    return number;
}

// The field gets the text itself, so the view can write the amount without searching the card.
// Both buttons lead to the same view, one to the doubled reward by video and one to the plain
// reward.
void BuildOfflinePopup(Object& popups) {
    OfflineEarningsPopup& popup = kit::AddView<OfflineEarningsPopup>(popups, "OfflineEarningsPopup");
    Object& card = kit::Furnish(popup, "Welcome back!", kTwoButtonCard).card;
    kit::Showcase(card, {"moon"}, kPrize);
    kit::Caption(card, "While you were away", kLine);
    popup.moneyText = AddNumber(card, {"coin"});
    kit::OnClick(kit::VideoButton(card, "OfflineDouble", "Collect x2", kUpperButton), popup,
                 &OfflineEarningsPopup::TryToGet2x);
    kit::OnClick(
        kit::TextButton(card, "OfflineCollect", theme::kGreenButton, "Collect", kLowerButton, {"coin"}),
        popup, &OfflineEarningsPopup::Get);
}

// Unlike the offline popup, the lower button grants nothing here. It goes straight to Close, so
// declining the video is the same as closing the view.
void BuildCleanMapPopup(Object& popups) {
    CleanMapPopup& popup = kit::AddView<CleanMapPopup>(popups, "CleanMapPopup");
    Object& card = kit::Furnish(popup, "Clean sweep", kTwoButtonCard).card;
    kit::Showcase(card, {"broom"}, kPrize);
    kit::Caption(card, "Catch everyone who is left", kLine);
    popup.moneyText = AddNumber(card, {"coin"});
    kit::OnClick(kit::VideoButton(card, "CleanMapVideo", "Get all", kUpperButton), popup,
                 &CleanMapPopup::TryCleanMap);
    kit::OnClick(kit::TextButton(card, "CleanMapSkip", theme::kBlueButton, "Next level", kLowerButton,
                                 {"arrow_right"}),
                 popup, &CleanMapPopup::Close);
}

// A chest can come ready under its offer. There is nothing left to offer then, and its widget opens it.
class ClosesWhenReady : public Component {
public:
    explicit ClosesWhenReady(ChestRewardPopup& popup) : popup(popup) {}

    // The chest is not set when the popup is built, so it is checked before use. The tests run
    // left to right: a popup with hide set is skipped, then one with no chest, and CanOpen is
    // asked last.
    void FrameStep() override {
        if (!popup->hide && popup->chest && popup->chest->CanOpen()) popup->Close();
    }

private:
    Ref<ChestRewardPopup> popup;
};

void BuildChestPopup(Object& popups) {
    ChestRewardPopup& popup = kit::AddView<ChestRewardPopup>(popups, "ChestRewardPopup");
    // Sits on the popup's own object and holds a reference to the view, so the two belong
    // together.
    popup.Owner().Add<ClosesWhenReady>(popup);
    Object& card = kit::Furnish(popup, "Boss chest", kOneButtonCard).card;
    kit::Showcase(card, {"chest"}, kPrize);
    kit::Caption(card, "Unlocks in", kLine);
    popup.chestTimer = AddNumber(card, {"clock"});
    // The single button takes the lower spot, which is what lets this card be the shorter one.
    // Refusing the offer is left to the close button.
    kit::OnClick(kit::VideoButton(card, "ChestVideo", "Open now", kLowerButton), popup,
                 &ChestRewardPopup::TryOpenChest);
    kit::OnClick(kit::CloseButton(card, "ChestClose"), popup, &ChestRewardPopup::Close);
}

// Pairs each kind of chest reward with the sprite that the result popup shows for it. A new kind
// of reward needs its own entry here, or the table holds no picture for it.
std::shared_ptr<RewardResultConfig> RewardPictures() {
    using enum ChestReward::RewardType;
    return std::make_shared<RewardResultConfig>(RewardResultConfig{{
        {CASH, {"coins"}},
        {EGG, {"eggs"}},
        {INCREASE_SPEED, {"speed"}},
        {INCREASE_LENGTH, {"length"}},
        {INCREASE_CAPACITY, {"capacity"}},
        {SPEED_BOOST, {"boost_speed"}},
        {CAPACITY_BOOST, {"boost_capacity"}},
        {LENGTH_BOOST, {"boost_length"}},
    }});
}

// One popup serves all kinds of reward, so its picture and description start empty and the picture
// table is handed over with it.
void BuildResultPopup(Object& popups) {
    RewardResultPopup& popup = kit::AddView<RewardResultPopup>(popups, "RewardResultPopup");
    Object& card = kit::Furnish(popup, "You found", {.size = {430, 440}}).card;
    popup.config = RewardPictures();
    popup.image = kit::Showcase(card, {}, kPrize);
    // The tween takes the picture's parent, so what the showcase puts around the picture pops in
    // together with it.
    popup.tweens.emplace_back(kit::PopIn(*popup.image->Owner().Parent(), 0.15f));
    // One larger text replaces the usual line and number. It spans 267 to 323 below the top,
    // between the prize, which ends at 220, and the button, which starts at 347.
    popup.descriptionLabel = kit::Caption(card, "", {{0, -295}, {380, 56}, anchor::kTop}, 38);
    kit::OnClick(
        kit::TextButton(card, "RewardCollect", theme::kGreenButton, "Collect", kLowerButton, {"check"}),
        popup, &RewardResultPopup::GetReward);
}

// Low and small: the snake stays in view, and can walk away from it. Like the upgrade panel it keeps to
// the right, clear of the cross-promotion card on a wide screen.
void BuildBoosterPopup(Object& popups, const Content& content) {
    // Half the width goes into the x position because a spot places the card's centre. That gives
    // -35 - 235 = -270, so the right edge stays 35 from the screen's edge even if the size
    // changes.
    constexpr Vec2 kSize{470, 230};
    BoostersPopup& popup = kit::AddView<BoostersPopup>(popups, "BoostersPopup");
    // Without this the open popup would hold up play, and the snake could not leave it.
    popup.Owner().Get<CanvasGroup>()->blocksPlay = false;
    const kit::CardParts parts =
        kit::Furnish(popup, "", {{-35 - kSize.x / 2, 144}, kSize, anchor::kBottomRight}, false);
    popup.Title = parts.title;
    popup.Icon = kit::Showcase(parts.card, {}, {{104, -12}, {100, 100}, anchor::kLeft});
    popup.Description = kit::Caption(parts.card, "", {{-148, 34}, {250, 70}, anchor::kRight});
    popup.cashData = content.cash;
    kit::OnClick(
        kit::VideoButton(parts.card, "BoosterVideo", "Get it", {{-148, -56}, {220, 70}, anchor::kRight}),
        popup, &BoostersPopup::TryHandleReward);
    kit::OnClick(kit::CloseButton(parts.card, "BoosterClose"), popup, &BoostersPopup::Close);
}

}  // namespace

// The content has to be filled in before this call, since the booster popup takes its cash data
// from it while being built.
void BuildRewardPopups(MainScene& main) {
    BuildBoosterPopup(main.popups, main.content);
    BuildOfflinePopup(main.popups);
    BuildCleanMapPopup(main.popups);
    BuildChestPopup(main.popups);
    BuildResultPopup(main.popups);
}

}  // namespace coil
