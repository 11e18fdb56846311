#include "content/MainScene.h"
#include "content/flow/Flow.h"
#include "content/kit/Kit.h"
#include "ui/screens/BossVictoryScreen.h"
#include "ui/screens/MenuScreen.h"
#include "ui/screens/PlainScreens.h"

namespace coil {
namespace {

using namespace kit;

constexpr Vec2 kWideButton{330, 72};

void AddTitle(Object& screen) {
    Cover(screen, "Sky").Add<Image>(Sprite{"sky"});
    // Wide enough for a tablet; a phone sees its middle.
    Icon(screen, {"title_hill"}, {{0, 130}, {780, 260}, anchor::kBottom});
    Showcase(screen, {"logo"}, {{0, 200}, {280, 280}}, kWhite);
    Label(screen, "Coil", {{0, -30}, {440, 170}}, 140);
}

void AddMenu(Object& parent) {
    MenuScreen& menu = AddView<MenuScreen>(parent, "MenuScreen");
    // A level loads in no time, so the title lifts slowly, like a curtain.
    menu.hideSpeed = 1.6f;
    AddTitle(menu.Owner());
    menu.levelLabel = Label(menu.Owner(), "Loop them all!", {{0, -135}, {420, 48}}, 36);
}

void AddVictory(Object& parent) {
    VictoryScreen& screen = AddView<VictoryScreen>(parent, "VictoryScreen");
    screen.hideSpeed = 5;
    Object& cheer = Node(screen.Owner(), "Cheer", {{0, 300}});
    Showcase(cheer, {"trophy"}, {.size = {170, 170}}, kWhite);
    Object& banner = Icon(cheer, {"banner"}, {{0, -126}, {510, 119}}).Owner();
    Label(banner, "Level complete!", {{0, 12}, {370, 64}}, 47);
    screen.tweens.emplace_back(PopIn(cheer));
    for (const float side : {-1.0f, 1.0f}) {
        Object& star = Icon(cheer, {"star"}, {{side * 140, -22}, {84, 84}}).Owner();
        star.SetLocalRotation(TurnAbout(kForward, -side * 18));
        screen.tweens.emplace_back(PopIn(star, 0.22f + side * 0.06f));
    }
}

// One of the boss-victory screen's two panels. It returns the button that takes the plain reward.
Button& AddBossReward(BossVictoryScreen& screen, Object& panel, const Sprite& prize, std::string_view text) {
    Showcase(panel, prize, {{0, 146}, {150, 150}});
    Caption(panel, text, {{0, 20}, {380, 64}});
    Object& upgrades = Node(panel, "Upgrades", {{0, -52}});
    for (float x = -64; const char* icon : {"speed", "length", "capacity"}) {
        Icon(upgrades, {icon}, {{x, 0}, {54, 54}});
        x += 64;
    }
    Button& video = VideoButton(panel, "BossVideo", "+2 levels", {{0, -138}, kWideButton}).button;
    OnClick(video, screen, &BossVictoryScreen::TryToLevelUp);
    return TextButton(panel, "BossClaim", theme::kGreenButton, "Claim", {{0, -222}, kWideButton}, {"check"})
        .button;
}

void AddBossVictory(Object& parent) {
    BossVictoryScreen& screen = AddView<BossVictoryScreen>(parent, "BossVictoryScreen");
    Backdrop(screen.Owner());
    Object& card = Card(SafeArea(screen.Owner()), "Boss beaten!", {{0, -10}, {440, 570}}).card;
    Icon(card, {"crown"}, {{0, 66}, {92, 92}, anchor::kTop});
    screen.tweens.emplace_back(PopIn(card));

    screen.chestReward = Cover(card, "ChestReward");
    OnClick(AddBossReward(screen, *screen.chestReward, {"chest"}, "A chest, and +1 level for every upgrade"),
            screen, &BossVictoryScreen::ContinueReward);
    screen.levelReward = Cover(card, "LevelReward");
    OnClick(AddBossReward(screen, *screen.levelReward, {"level_up"}, "+1 level for every upgrade"), screen,
            &BossVictoryScreen::ContinueLevelUp);
}

void AddFailed(Object& parent) {
    FailedScreen& screen = AddView<FailedScreen>(parent, "FailedScreen");
    Backdrop(screen.Owner());
    Label(screen.Owner(), "Try again!", {{0, 80}, {440, 80}}, 60);
    Button& restart = TextButton(screen.Owner(), "Restart", theme::kGreenButton, "Restart",
                                 {{0, -40}, kWideButton}, {"restart"})
                          .button;
    OnClick(restart, screen, &FailedScreen::Restart);
}

void AddLoading(Object& parent) {
    Object& screen = AddView<LoadingScreen>(parent, "LoadingScreen").Owner();
    AddTitle(screen);
    Spin(Icon(screen, {"loading"}, {{0, -160}, {64, 64}}).Owner(), 1.2f);
}

}  // namespace

void BuildScreens(MainScene& main) {
    AddVictory(main.screens);
    AddFailed(main.screens);
    // These hide the coin counter and the upgrade panel too.
    AddBossVictory(main.popups);
    AddLoading(main.overlay);
    AddMenu(main.overlay);
}

}  // namespace coil
