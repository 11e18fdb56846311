#include "content/MainScene.h"
#include "content/economy/Economy.h"
#include "content/kit/Kit.h"
#include "economy/upgrades/UpgradeConfigData.h"
#include "economy/upgrades/UpgradePopup.h"
#include "economy/upgrades/UpgradePopupEntry.h"

namespace coil {
namespace {

// Low enough to leave two chests and four boosters in sight above it. It keeps to the right, where a
// wide screen leaves the cross-promotion card beside it; on a narrow one that comes to the middle.
constexpr Vec2 kCardSize{500, 360};
constexpr float kSideGap = 20;
constexpr float kBottomGap = 24;
constexpr Vec3 kOpenPlace{-kSideGap - kCardSize.x / 2, kCardSize.y / 2 + kBottomGap, 0};
constexpr Vec3 kClosedPlace{kOpenPlace.x, -kCardSize.y / 2 - 40, 0};
constexpr Vec2 kRowSize{464, 90};
constexpr float kRowRadius = 22;
constexpr float kFirstRowY = 88;
constexpr float kRowPitch = 100;
constexpr Vec2 kButtonSize{164, 66};
constexpr kit::Spot kButtonIcon{{32, 3}, {34, 34}, anchor::kLeft};
constexpr kit::Spot kButtonText{{-62, 3}, {100, 50}, anchor::kRight};

// The offer covers the price. While there is no video it is gone, so the player still sees what to save for.
Object& AddVideoLook(Image& face) {
    Object& look = kit::Cover(face.Owner(), "Video");
    Image& offer = kit::Icon(look, theme::kOrangeButton, {{}, kButtonSize});
    offer.corner = face.corner;
    kit::Icon(offer.Owner(), {"video"}, kButtonIcon);
    kit::Label(offer.Owner(), "Free", kButtonText, 29);
    Object& spinner = kit::Icon(look, {"loading"}, kButtonIcon).Owner();
    kit::Spin(spinner, 1.2f);

    kit::FollowVideos(look, face, {offer.Owner(), spinner});
    look.SetActive(false);
    return look;
}

void AddBuyButton(UpgradePopupEntry& entry, const std::string& name) {
    entry.canBuy = theme::kGreenButton;
    entry.cantBuy = theme::kGrayButton;
    entry.button =
        kit::PushButton(entry.Owner(), name, entry.canBuy, {{-96, 0}, kButtonSize, anchor::kRight});
    Object& button = entry.button->Owner();
    entry.buttonImage = button.Get<Image>();
    entry.value = kit::Label(button, "", kButtonText, 29);
    entry.normalButton = kit::Icon(button, {"coin"}, kButtonIcon).Owner();
    entry.videoButton = AddVideoLook(*entry.buttonImage);
}

Text& AddRowText(Object& row, float y, float size, Color color) {
    Text& text = kit::Caption(row, "", {{188, y}, {176, 38}, anchor::kLeft}, size, color);
    text.align = Text::Align::Left;
    return text;
}

// Lies under a row, and shows once the row has gone for good.
void AddMaxedOutNote(Object& card, const std::string& option, const kit::Spot& spot) {
    Object& note = kit::Panel(card, spot, theme::kRow, kRowRadius).Owner();
    kit::Icon(note, {"crown"}, {{48, 0}, {60, 60}, anchor::kLeft});
    kit::Caption(note, option + " is maxed out!", {{30, 0}, {360, 50}}, 28, theme::kMuted);
}

UpgradePopupEntry& AddRow(Object& card, int index, const UpgradeConfigData& option) {
    const kit::Spot spot{{0, kFirstRowY - kRowPitch * index}, kRowSize};
    AddMaxedOutNote(card, option.name, spot);
    Object& row = kit::Panel(card, spot, theme::kRow, kRowRadius).Owner();
    row.SetName(option.name + "Row");
    UpgradePopupEntry& entry = row.Add<UpgradePopupEntry>();
    entry.icon = kit::Icon(row, option.icon, {{50, 0}, {74, 74}, anchor::kLeft});
    entry.description = AddRowText(row, 14, 29, theme::kInk);
    entry.level = AddRowText(row, -19, 21, theme::kMuted);
    AddBuyButton(entry, "Upgrade" + option.name);
    return entry;
}

}  // namespace

void BuildUpgradePanel(MainScene& main) {
    Object& card = kit::Card(kit::SafeArea(main.panels), "Upgrades",
                             {Vec2(kClosedPlace), kCardSize, anchor::kBottomRight})
                       .card;
    card.SetName("UpgradePanel");
    CanvasGroup& group = card.Add<CanvasGroup>();
    group.alpha = 0;
    group.takesPresses = false;
    // The thumb that stopped the snake on the pad is on the panel now, and walks it off from there.
    group.blocksPlay = false;

    UpgradePopup& panel = card.Add<UpgradePopup>();
    panel.canvasGroup = group;
    panel.tweens = {card.Add<Tween>(
        Clip().Move(card, kClosedPlace, kOpenPlace, {0.3f, Ease::OutBack}).Fade(group, 0, 1, {0.05f}))};
    panel.entries = {AddRow(card, 0, *main.content.speedUpgrade),
                     AddRow(card, 1, *main.content.lengthUpgrade),
                     AddRow(card, 2, *main.content.capacityUpgrade)};
}

}  // namespace coil
