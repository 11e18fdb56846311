/*
 * Adds the test popup that asks how a rewarded video should end and, when the publisher in use is
 * a LocalPublisher, two overlay cards for its video and its privacy screen. The publisher holds
 * the state: the cards' buttons change only that, and PublisherCards reads it in each late step
 * and shows or closes the cards to match. BuildStandIns adds the component first, and the two card
 * builders then fill the references that LateStep uses unchecked.
 */
#include "content/MainScene.h"
#include "content/flow/Flow.h"
#include "content/kit/Kit.h"
#include "platform/input/Joystick.h"
#include "platform/services/Services.h"
#include "platform/services/local/LocalPublisher.h"
#include "services/RewardedVideoPopup.h"

namespace coil {
namespace {

constexpr Color kVideoGround = Color::Hex(0x5a3fc8);

// Keeps the two cards in step with the stand-in publisher.
class PublisherCards : public Component {
public:
    explicit PublisherCards(LocalPublisher& publisher) : publisher(publisher) {}

    void LateStep() override {
        Follow(*video, publisher.IsVideoPlaying());
        Follow(*privacy, publisher.privacyScreenOpen);
        if (!publisher.IsVideoPlaying()) return;
        // The snake must not wander off behind the video.
        Joystick::ResetAxes();
        // Rounded up, so 4.2 seconds left reads as 5, and 0 is not shown while any time is left.
        countdown->SetText(std::to_string(SaturatingInt(std::ceil(publisher.VideoSecondsLeft()))));
        ring->fillAmount = publisher.VideoSecondsLeft() / LocalPublisher::kVideoSeconds;
    }

    LocalPublisher& publisher;
    Ref<UiPopup> video;
    Ref<UiPopup> privacy;
    Ref<Text> countdown;
    Ref<Image> ring;

private:
    static void Follow(UiPopup& card, bool wanted) {
        // A card that already matches is left alone, so a video that plays on does not call Show
        // again in every step.
        if (wanted == !card.hide) return;
        if (wanted) {
            card.Show();
        } else {
            card.Close();
        }
    }
};

// The cards are the publisher's, so the game's popup manager knows nothing of them.
UiPopup& AddCard(Object& parent, std::string name) {
    UiPopup& card = kit::AddView<UiPopup>(parent, std::move(name));
    // Follow takes `hide` for the card's present state. Were it false here, the first wish to show
    // the card would look fulfilled and be skipped.
    card.hide = true;
    return card;
}

void AddVideoCard(PublisherCards& cards, Object& parent) {
    cards.video = AddCard(parent, "Video");
    kit::Backdrop(cards.video->Owner(), kVideoGround);
    Object& page = kit::SafeArea(cards.video->Owner());
    kit::Showcase(page, {"gift"}, {{0, 150}, {220, 220}}, kWhite);
    kit::Label(page, "Your reward is on its way", {{0, -50}, {460, 50}}, 34);
    // A full dark ring as the track. The coin ring goes on the same spot and drains over it.
    kit::Icon(page, {"ring"}, {{0, -180}, {130, 130}}, theme::kSmoke);
    cards.ring = kit::Icon(page, {"ring"}, {{0, -180}, {130, 130}}, theme::kCoin);
    cards.ring->fill = Image::Fill::Clockwise;
    cards.countdown = kit::Label(page, "", {{0, -180}, {80, 80}}, 64);
    // The click only tells the publisher. The card closes once LateStep finds that no video is
    // playing. The capture refers to the publisher itself, not to `cards`.
    kit::TextButton(page, "SkipVideo", theme::kBlueButton, "Skip", {{-90, -50}, {148, 58}, anchor::kTopRight},
                    {"skip"})
        .button.onClick.Register([&publisher = cards.publisher] { publisher.SkipVideo(); });
}

void AddPrivacyCard(PublisherCards& cards, Object& parent) {
    cards.privacy = AddCard(parent, "PrivacyScreen");
    Object& card = kit::Furnish(*cards.privacy, "Privacy", {.size = {450, 440}}).card;
    kit::Icon(card, {"shield"}, {{0, 128}, {88, 88}}, theme::kBuy);
    kit::Caption(
        card,
        "Your progress, a record of how the levels went and notes on memory use are kept on this device. "
        "Nothing is sent anywhere.",
        {{0, -16}, {390, 180}}, 25);
    // Clearing the flag is enough, as the next LateStep closes the card.
    kit::TextButton(card, "ClosePrivacy", theme::kGreenButton, "OK", {{0, -160}, {200, 68}}, {"check"})
        .button.onClick.Register([&publisher = cards.publisher] { publisher.privacyScreenOpen = false; });
}

void AddTestVideoPopup(Object& parent) {
    RewardedVideoPopup& popup = kit::AddView<RewardedVideoPopup>(parent, "RewardedVideoPopup");
    Object& card = kit::Furnish(popup, "Test video", {.size = {440, 250}}).card;
    kit::Caption(card, "How does the video end?", {{0, 42}, {380, 44}});
    kit::OnClick(
        kit::TextButton(card, "TestFail", theme::kRedButton, "Fail", {{-102, -50}, {190, 70}}, {"close"}),
        popup, &RewardedVideoPopup::Fail);
    kit::OnClick(kit::TextButton(card, "TestSuccess", theme::kGreenButton, "Reward", {{102, -50}, {190, 70}},
                                 {"check"}),
                 popup, &RewardedVideoPopup::Success);
}

}  // namespace

void BuildStandIns(MainScene& main) {
    // Comes before the check below, so this popup exists with whatever publisher is in use.
    AddTestVideoPopup(main.popups);
    // Null for another kind of publisher, which then gets neither the cards nor the component.
    auto* publisher = dynamic_cast<LocalPublisher*>(&Services::GetPublisher());
    if (!publisher) return;
    PublisherCards& cards = main.managers.Add<PublisherCards>(*publisher);
    AddPrivacyCard(cards, main.overlay);
    AddVideoCard(cards, main.overlay);
}

}  // namespace coil
