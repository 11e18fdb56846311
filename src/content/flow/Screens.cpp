/*
 * Builds the menu and loading screens and the screens for a won level, a beaten boss and a failed
 * run. Each helper adds a view to the parent it is given, lays out its pictures and texts, and
 * ties its buttons to the view's methods. Entrance tweens are collected in the view's own list.
 * Which layer a screen belongs to is decided at the end, in BuildScreens.
 */
#include "content/MainScene.h"
#include "content/flow/Flow.h"
#include "content/kit/Kit.h"
#include "ui/screens/BossVictoryScreen.h"
#include "ui/screens/MenuScreen.h"
#include "ui/screens/PlainScreens.h"

namespace coil {
namespace {

constexpr Vec2 kWideButton{330, 72};

// The menu and the loading screen both call this, so they share one backdrop. The sky comes first
// because later children are drawn over it.
void AddTitle(Object& screen) {
    kit::Cover(screen, "Sky").Add<Image>(Sprite{"sky"});
    // Wide enough for a tablet; a phone sees its middle.
    kit::Icon(screen, {"title_hill"}, {{0, 130}, {780, 260}, anchor::kBottom});
    kit::Showcase(screen, {"logo"}, {{0, 200}, {280, 280}}, kWhite);
    kit::Label(screen, "Coil", {{0, -30}, {440, 170}}, 140);
}

void AddMenu(Object& parent) {
    MenuScreen& menu = kit::AddView<MenuScreen>(parent, "MenuScreen");
    // A level loads in no time, so the title lifts slowly, like a curtain.
    menu.hideSpeed = 1.6f;
    AddTitle(menu.Owner());
    menu.levelLabel = kit::Label(menu.Owner(), "Loop them all!", {{0, -135}, {420, 48}}, 36);
}

void AddVictory(Object& parent) {
    VictoryScreen& screen = kit::AddView<VictoryScreen>(parent, "VictoryScreen");
    screen.hideSpeed = 5;
    // Trophy, banner and stars hang from one node, so a single tween can pop them in together.
    Object& cheer = kit::Node(screen.Owner(), "Cheer", {{0, 300}});
    kit::Showcase(cheer, {"trophy"}, {.size = {170, 170}}, kWhite);
    Object& banner = kit::Icon(cheer, {"banner"}, {{0, -126}, {510, 119}}).Owner();
    kit::Label(banner, "Level complete!", {{0, 12}, {370, 64}}, 47);
    screen.tweens.emplace_back(kit::PopIn(cheer));
    // The side mirrors place, tilt and tween value. For side 1 the star lies at x 140, turned by
    // -18, with 0.22 + 0.06 = 0.28; for side -1 it lies at -140, turned by 18, with 0.16. The
    // different values keep the two stars from popping in alike.
    for (const float side : kBothSides) {
        Object& star = kit::Icon(cheer, {"star"}, {{side * 140, -22}, {84, 84}}).Owner();
        star.SetLocalRotation(TurnAbout(kForward, -side * 18));
        screen.tweens.emplace_back(kit::PopIn(star, 0.22f + side * 0.06f));
    }
}

// One of the boss-victory screen's two panels. It returns the button that takes the plain reward.
Button& AddBossReward(BossVictoryScreen& screen, Object& panel, const Sprite& prize, std::string_view text) {
    kit::Showcase(panel, prize, {{0, 146}, {150, 150}});
    kit::Caption(panel, text, {{0, 20}, {380, 64}});
    Object& upgrades = kit::Node(panel, "Upgrades", {{0, -52}});
    // Places the three icons at x -64, 0 and 64, which centres the row. Another icon would need a
    // new starting x.
    for (float x = -64; const char* icon : {"speed", "length", "capacity"}) {
        kit::Icon(upgrades, {icon}, {{x, 0}, {54, 54}});
        x += 64;
    }
    // The video offer is the same on both panels, so it is tied up here. The claim button goes
    // back to the caller, because its action differs.
    Button& video = kit::VideoButton(panel, "BossVideo", "Or +2 levels", {{0, -138}, kWideButton}).button;
    kit::OnClick(video, screen, &BossVictoryScreen::TryToLevelUp);
    return kit::TextButton(panel, "BossClaim", theme::kGreenButton, "Claim", {{0, -222}, kWideButton},
                           {"check"})
        .button;
}

void AddBossVictory(Object& parent) {
    BossVictoryScreen& screen = kit::AddView<BossVictoryScreen>(parent, "BossVictoryScreen");
    kit::Backdrop(screen.Owner());
    Object& card = kit::Card(kit::SafeArea(screen.Owner()), "Boss beaten!", {{0, -10}, {440, 570}}).card;
    kit::Icon(card, {"crown"}, {{0, 66}, {92, 92}, anchor::kTop});
    screen.tweens.emplace_back(kit::PopIn(card));

    // Both panels cover the same card and neither is switched off here. The view holds a reference
    // to each, and their claim buttons lead to different methods.
    screen.chestReward = kit::Cover(card, "ChestReward");
    kit::OnClick(
        AddBossReward(screen, *screen.chestReward, {"chest"}, "A chest, and +1 level for every upgrade"),
        screen, &BossVictoryScreen::ContinueReward);
    screen.levelReward = kit::Cover(card, "LevelReward");
    kit::OnClick(AddBossReward(screen, *screen.levelReward, {"level_up"}, "+1 level for every upgrade"),
                 screen, &BossVictoryScreen::ContinueLevelUp);
}

// There is no card here: the text and the button stand directly on the backdrop.
void AddFailed(Object& parent) {
    FailedScreen& screen = kit::AddView<FailedScreen>(parent, "FailedScreen");
    kit::Backdrop(screen.Owner());
    kit::Label(screen.Owner(), "Try again!", {{0, 80}, {440, 80}}, 60);
    Button& restart = kit::TextButton(screen.Owner(), "Restart", theme::kGreenButton, "Restart",
                                      {{0, -40}, kWideButton}, {"restart"})
                          .button;
    kit::OnClick(restart, screen, &FailedScreen::Restart);
}

void AddLoading(Object& parent) {
    Object& screen = kit::AddView<LoadingScreen>(parent, "LoadingScreen").Owner();
    AddTitle(screen);
    kit::Spin(kit::Icon(screen, {"loading"}, {{0, -160}, {64, 64}}).Owner(), 1.2f);
}

}  // namespace

void BuildScreens(MainScene& main) {
    AddVictory(main.screens);
    AddFailed(main.screens);
    // These hide the coin counter and the upgrade panel too.
    AddBossVictory(main.popups);
    // The menu is added after the loading screen, and so lies over it when both are in sight.
    AddLoading(main.overlay);
    AddMenu(main.overlay);
}

}  // namespace coil
