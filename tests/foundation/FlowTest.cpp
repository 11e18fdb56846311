/*
 * Follows the game from boot through menu, play and victory, and checks how popups queue and block
 * what lies beneath them. The tests step a few frames or fractions of a second at a time, since
 * much of what they check is the order of events: which screen is current, which popup comes next
 * and when a press is taken. Screens and popups are reached through their shared instances.
 */
#include "foundation/GameManager.h"
#include "foundation/InGameUIChecker.h"
#include "foundation/PopupManager.h"
#include "foundation/VibrationManager.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Graphics.h"
#include "support/GameTest.h"
#include "ui/popups/PlainPopups.h"
#include "ui/popups/SettingsPopup.h"
#include "ui/screens/InGameScreen.h"
#include "ui/screens/MenuScreen.h"
#include "ui/screens/PlainScreens.h"

namespace coil {
namespace {

using FlowTest = GameTest;

Ref<UiWindow> CurrentScreen() {
    return BrenmarController::instance->currentScreen;
}

TEST_F(FlowTest, TheMenuShowsWhileTheLevelLoadsAndPlayStartsByItself) {
    Boot();
    // The menu must be seen in the first frame, before the level is ready; two frames later play
    // has begun without a tap.
    Frames(1);
    EXPECT_EQ(CurrentScreen(), MenuScreen::instance);
    Frames(2);
    EXPECT_EQ(CurrentScreen(), InGameScreen::instance);
    EXPECT_EQ(GameManager::Instance().currentGameState, GameManager::GameState::INGAME);
    // Gives the screens time to change over. After that, the in-game screen must be the single
    // active one.
    Seconds(1);
    for (const Ref<UiWindow> screen : BrenmarController::instance->allScreens) {
        EXPECT_EQ(screen->Owner().IsActive(), screen == InGameScreen::instance) << screen->Owner().Name();
    }
}

TEST_F(FlowTest, ATapBeforeTheFirstLevelExistsStartsItOnce) {
    Boot();
    // No frame has run since the boot, so the tap comes before there is a level to start. It must
    // lead into play, and not start the level a second time once loading is done.
    Input::Send(PointerEvent{PointerEvent::Phase::Down, {270, 480}});
    Frames(1);
    EXPECT_EQ(CurrentScreen(), InGameScreen::instance);
    Seconds(1);
    KillAndRelaunch();
    // Reports add up across the relaunch: two games were started, but the first level was reported
    // just once.
    EXPECT_EQ(Reports("game started"), 2);
    EXPECT_EQ(Reports("level started 0"), 1);
}

TEST_F(FlowTest, TheVictoryScreenGivesWayAfterASecondOfRealTime) {
    Launch();
    Object& onlyInGame = Object::Create("OnlyInGame");
    onlyInGame.Add<InGameUIChecker>();
    Frames(1);
    // Stops game time, so a timer that runs on it would never leave the victory screen.
    Time::SetScale(0);
    BrenmarController::instance->Victory();
    Seconds(0.9f);
    EXPECT_EQ(CurrentScreen(), VictoryScreen::instance);
    EXPECT_FALSE(onlyInGame.IsActive());
    EXPECT_EQ(haptics.back(), Haptic::Success);
    // Brings the total to 1.1 seconds, just past the one second that the screen stays.
    Seconds(0.2f);
    EXPECT_EQ(CurrentScreen(), InGameScreen::instance);
    EXPECT_TRUE(onlyInGame.IsActive());
}

TEST_F(FlowTest, PopupsTakeTurnsAndOneShownAtOnceCostsTheQueueNothing) {
    Launch();
    PopupManager& popups = *PopupManager::instance;
    std::vector<std::string> shown;
    for (const Ref<UiPopup> popup : popups.popups) {
        popup->onShow.Register([&shown, popup] { shown.push_back(popup->Owner().Name()); });
    }
    // ShowPopup opens at once and AddPopup queues. The alert is queued twice and must be shown
    // twice.
    popups.ShowPopup(*RatePopup::instance);
    AlertPopup::instance->AddPopup();
    AlertPopup::instance->AddPopup();
    SettingsPopup::instance->AddPopup();
    Frames(3);
    for (const Ref<UiPopup> closing : {RatePopup::instance, AlertPopup::instance, AlertPopup::instance}) {
        closing->Close();
        // A second close of the same popup must not close the one that follows. The hard case is
        // the alert, where the next in the queue is the same object.
        closing->Close();
        Frames(1);
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"RatePopup", "AlertPopup", "AlertPopup", "SettingsPopup"}));
    // This popup is no longer the current one, so closing it must leave the settings open.
    RatePopup::instance->Close();
    EXPECT_EQ(popups.currentPopup, SettingsPopup::instance);
}

TEST_F(FlowTest, TheSettingsSwitchHapticsAndOpenThePrivacyScreen) {
    Launch();
    Tap("OpenSettings");
    Tap("VibrationOn");
    EXPECT_FALSE(FindButton("Drawer")) << "a popup blocks what lies under it";
    // Drops the vibrations caused by the taps so far, so that the check sees just the call below.
    haptics.clear();
    VibrationManager::Instance().StrongVibration();
    EXPECT_TRUE(haptics.empty());

    Tap("Privacy");
    // The popup is still visible here, which makes the next check one of a fading popup and not of
    // a hidden one.
    EXPECT_GT(SettingsPopup::instance->canvasGroup->alpha, 0);
    EXPECT_FALSE(SettingsPopup::instance->canvasGroup->takesPresses) << "a fading popup takes no presses";
    Tap("ClosePrivacy");
    Tap("Drawer");
    // The switch in the drawer works on the same setting, turned off above in the popup, and turns
    // it on again.
    Tap("DrawerVibration");
    EXPECT_TRUE(VibrationManager::Instance().useVibration);
}

}  // namespace
}  // namespace coil
