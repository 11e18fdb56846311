/*
 * Passes the egg board's buttons on to MetaGameManager and sees that the board closes when the
 * screen goes. Close shuts the board and then switches to InGameScreen, and the hide callback from
 * Wake covers the times when something else takes the screen.
 */
#include "ui/screens/MetaScreen.h"

#include "meta/MetaGameManager.h"
#include "platform/anim/Tween.h"
#include "platform/ui/Graphics.h"
#include "services/AdsManager.h"
#include "ui/screens/InGameScreen.h"

namespace coil {

void MetaScreen::Wake() {
    instance = this;
    onHide.Register(this, &MetaScreen::LeaveBoard);
}

// A victory can take the screen while the board is open, which would leave it without a way out.
void MetaScreen::LeaveBoard() {
    MetaGameManager& manager = MetaGameManager::Require();
    if (manager.IsMetaActive()) manager.CloseMetaGame();
}

void MetaScreen::Show() {
    UiWindow::Show();
    eggQuantity->SetText(std::to_string(freeEggQuantity));
}

void MetaScreen::Close() {
    MetaGameManager::Require().CloseMetaGame();
    UiWindow::Show<InGameScreen>();
}

void MetaScreen::SpawnEgg() {
    MetaGameManager::Require().SpawnEgg();
}

void MetaScreen::TryGetFreeEggs() {
    AdsManager::Require().ShowRewardedVideo("Meta_Free_Egg", this, &MetaScreen::Callback);
}

void MetaScreen::Callback(const RewardPlacement&) {
    // Pays from the same field that Show prints on the label, so the two agree.
    MetaGameManager::Require().AddEgg(freeEggQuantity);
}

void MetaScreen::NewEggUnlocked() {
    tween->Play();
}

}  // namespace coil
