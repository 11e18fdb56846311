#include "content/MainScene.h"
#include "content/flow/Flow.h"
#include "content/kit/Kit.h"
#include "ui/hud/SettingsWidget.h"
#include "ui/popups/PlainPopups.h"
#include "ui/popups/SettingsPopup.h"

namespace coil {
namespace {

using namespace kit;

Object& AddRow(Object& card, float y, const Sprite& icon, std::string_view name) {
    Object& row = Panel(card, {{0, y}, {396, 92}}, theme::kRow, 22).Owner();
    Icon(row, icon, {{46, 0}, {52, 52}, anchor::kLeft}, theme::kButton);
    Caption(row, name, {{166, 0}, {160, 44}, anchor::kLeft}, 29).align = Text::Align::Left;
    return row;
}

void AddSettingsPopup(Object& parent) {
    constexpr Spot kControl{{-76, 0}, {124, 62}, anchor::kRight};
    SettingsPopup& popup = AddView<SettingsPopup>(parent, "SettingsPopup");
    Object& card = Furnish(popup, "Settings", {.size = {440, 280}}).card;
    OnClick(CloseButton(card, "CloseSettings"), popup, &SettingsPopup::Close);

    Object& vibration = AddRow(card, 38, {"vibration_on"}, "Vibration");
    const auto addSwitch = [&](const char* name, const Sprite& face, std::string_view text) -> Object& {
        Button& button = TextButton(vibration, name, face, text, kControl).button;
        OnClick(button, popup, &SettingsPopup::ToggleVibration);
        return button.Owner();
    };
    popup.vibrationOn = addSwitch("VibrationOn", theme::kGreenButton, "On");
    popup.vibrationOff = addSwitch("VibrationOff", theme::kGrayButton, "Off");

    Object& privacy = AddRow(card, -68, {"shield"}, "Privacy");
    OnClick(TextButton(privacy, "Privacy", theme::kBlueButton, "View", kControl).button, popup,
            &SettingsPopup::PrivacySettingsClick);
}

// A tab on the screen's edge that pulls the haptics switch out.
void AddDrawer(Object& hud) {
    constexpr Vec3 kIn{-32, -200, 0};
    constexpr Vec3 kOut{46, -200, 0};
    Object& drawer =
        Panel(hud, {Vec2(kIn), {132, 64}, anchor::kTopLeft}, theme::kSmoke.WithAlpha(0.35f), 18).Owner();
    SettingsWidget& widget = drawer.Add<SettingsWidget>();
    widget.vibrationOn = {"vibration_on"};
    widget.vibrationOff = {"vibration_off"};

    Button& toggle = PushButton(drawer, "DrawerVibration", theme::kBlueButton, {{-4, 0}, {54, 54}});
    widget.vibrationIcon = Icon(toggle.Owner(), widget.vibrationOn, {{0, 3}, {36, 36}});
    OnClick(toggle, widget, &SettingsWidget::ToggleVibration);

    Object& tab = Node(drawer, "Drawer", {{-8, 0}, {56, 64}, anchor::kRight});
    Object& arrow = Icon(tab, {"arrow_right"}, {{-9, 0}, {20, 20}}).Owner();
    OnClick(tab.Add<Button>(), widget, &SettingsWidget::ToggleSettings);
    widget.tweenAnimator = drawer.Add<Tween>(Clip().Move(drawer, kIn, kOut).Turn(arrow, {}, {0, 0, 180}));
}

template <class Popup>
void AddNotice(Object& parent, const std::string& name, std::string_view title, const Sprite& icon) {
    Popup& popup = AddView<Popup>(parent, name + "Popup");
    Object& card = Furnish(popup, title, {.size = {400, 280}}).card;
    Showcase(card, icon, {{0, -10}, {130, 130}});
    OnClick(CloseButton(card, "Close" + name), popup, &UiPopup::Close);
}

}  // namespace

void BuildSettings(MainScene& main) {
    Button& gear = IconButton(*main.hud, "OpenSettings", theme::kBlueButton, {"gear"},
                              {{45, -50}, {56, 56}, anchor::kTopLeft});
    OnClick(gear, gear.Owner().Add<SettingsManager>(), &SettingsManager::OpenSettingsPopup);
    AddDrawer(*main.hud);
    AddSettingsPopup(main.popups);
    AddNotice<AlertPopup>(main.popups, "Alert", "Heads up", {"warning"});
    AddNotice<InterstitialPopup>(main.popups, "Interstitial", "Short break", {"clock"});
    AddNotice<RatePopup>(main.popups, "Rate", "Enjoying Coil?", {"heart"});
}

}  // namespace coil
