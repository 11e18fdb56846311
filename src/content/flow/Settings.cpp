/*
 * Builds the settings popup, the gear that opens it, the pull-out vibration switch beside the
 * gear, and three plain notices. The popup and the drawer each have their own vibration toggle,
 * tied to their own view or widget. The gear and drawer need the scene's HUD to exist already,
 * while the popups go under the popup root.
 */
#include "content/MainScene.h"
#include "content/flow/Flow.h"
#include "content/kit/Kit.h"
#include "ui/hud/SettingsWidget.h"
#include "ui/popups/PlainPopups.h"
#include "ui/popups/SettingsPopup.h"

namespace coil {
namespace {

// Shared by the gear and the closed drawer, so the drawer starts exactly behind the gear.
constexpr kit::Spot kGear{{45, -50}, {56, 56}, anchor::kTopLeft};

Object& AddRow(Object& card, float y, const Sprite& icon, std::string_view name) {
    Object& row = kit::Panel(card, {{0, y}, {396, 92}}, theme::kRow, 22).Owner();
    kit::Icon(row, icon, {{46, 0}, {52, 52}, anchor::kLeft}, theme::kButton);
    kit::Caption(row, name, {{166, 0}, {160, 44}, anchor::kLeft}, 29).align = Text::Align::Left;
    return row;
}

void AddSettingsPopup(Object& parent) {
    constexpr kit::Spot kControl{{-76, 0}, {124, 62}, anchor::kRight};
    SettingsPopup& popup = kit::AddView<SettingsPopup>(parent, "SettingsPopup");
    Object& card = kit::Furnish(popup, "Settings", {.size = {440, 280}}).card;
    kit::OnClick(kit::CloseButton(card, "CloseSettings"), popup, &SettingsPopup::Close);

    Object& vibration = AddRow(card, 38, {"vibration_on"}, "Vibration");
    // The two buttons lie at the same spot and call the same toggle. They differ in look, and the
    // popup holds both so that it can show the one that fits.
    const auto addSwitch = [&](const char* name, const Sprite& face, std::string_view text) -> Object& {
        Button& button = kit::TextButton(vibration, name, face, text, kControl).button;
        kit::OnClick(button, popup, &SettingsPopup::ToggleVibration);
        return button.Owner();
    };
    popup.vibrationOn = addSwitch("VibrationOn", theme::kGreenButton, "On");
    popup.vibrationOff = addSwitch("VibrationOff", theme::kGrayButton, "Off");

    Object& privacy = AddRow(card, -68, {"shield"}, "Privacy");
    kit::OnClick(kit::TextButton(privacy, "Privacy", theme::kBlueButton, "View", kControl), popup,
                 &SettingsPopup::PrivacySettingsClick);
}

// A tab that pulls the haptics switch out from behind the gear.
void AddDrawer(Object& hud) {
    // The travel carries the switch clear of the gear: its left edge comes to 45 + 60 - 26 = 79,
    // while the gear ends at 45 + 28 = 73.
    constexpr float kClosedTray = 82, kTravel = 60;
    const Vec3 closed{kGear.at, 0};
    Image& tray =
        kit::Panel(hud, {kGear.at + Vec2(-16, 2), {kClosedTray, 46}, anchor::kTopLeft}, theme::kSmoke);
    Rect& trayRect = *tray.Owner().Get<Rect>();
    // With the pivot on the left edge, a change of width moves just the right edge. With a centred
    // pivot the tray would grow to both sides.
    trayRect.pivot = anchor::kLeft;

    Object& drawer = kit::Node(hud, "DrawerFront", kGear);
    SettingsWidget& widget = drawer.Add<SettingsWidget>();
    widget.vibrationOn = {"vibration_on"};
    widget.vibrationOff = {"vibration_off"};

    Button& toggle = kit::PushButton(drawer, "DrawerVibration", theme::kBlueButton, {.size = {52, 52}});
    widget.vibrationIcon = kit::Icon(toggle.Owner(), widget.vibrationOn, {{0, 3}, {36, 36}});
    kit::OnClick(toggle, widget, &SettingsWidget::ToggleVibration);

    // The node is larger than its arrow, which gives the thumb more room than the picture does.
    Object& tab = kit::Node(drawer, "Drawer", {{56, 2}, {56, 64}});
    Object& arrow = kit::Icon(tab, {"arrow_right"}, {{-11, 0}, {20, 20}}).Owner();
    kit::OnClick(tab.Add<Button>(), widget, &SettingsWidget::ToggleSettings);
    // One clip moves the drawer, widens the tray from 82 to 142 by the same 60, and turns the
    // arrow to point back. The lambda keeps a reference to the tray's rect, so the tray must live
    // as long as the tween.
    widget.tweenAnimator = drawer.Add<Tween>(
        Clip()
            .Move(drawer, closed, closed + kRight * kTravel)
            .Drive([&trayRect](float width) { trayRect.size.x = width; }, kClosedTray, kClosedTray + kTravel)
            .Turn(arrow, {}, {0, 0, 180}));
}

// Popup has to derive from UiPopup, whose Close is used for the button. The name forms both object
// names: "Alert" gives "AlertPopup" and "CloseAlert".
template <class Popup>
void AddNotice(Object& parent, const std::string& name, std::string_view title, const Sprite& icon) {
    Popup& popup = kit::AddView<Popup>(parent, name + "Popup");
    Object& card = kit::Furnish(popup, title, {.size = {400, 280}}).card;
    kit::Showcase(card, icon, {{0, -10}, {130, 130}});
    kit::OnClick(kit::CloseButton(card, "Close" + name), popup, &UiPopup::Close);
}

}  // namespace

void BuildSettings(MainScene& main) {
    // Must come before the gear, which then covers the closed drawer's switch.
    AddDrawer(*main.hud);
    Button& gear = kit::IconButton(*main.hud, "OpenSettings", theme::kBlueButton, {"gear"}, kGear);
    kit::OnClick(gear, gear.Owner().Add<SettingsManager>(), &SettingsManager::OpenSettingsPopup);
    AddSettingsPopup(main.popups);
    AddNotice<AlertPopup>(main.popups, "Alert", "Heads up", {"warning"});
    AddNotice<InterstitialPopup>(main.popups, "Interstitial", "Short break", {"clock"});
    AddNotice<RatePopup>(main.popups, "Rate", "Enjoying Coil?", {"heart"});
}

}  // namespace coil
