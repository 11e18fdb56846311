/*
 * Starts loading the next level when the zone is revealed, then waits for the head to stay inside
 * long enough. Holding it leads either straight to the loader or first through a popup whose
 * closing continues the way. `used` makes the exit fire once, while the inherited `blocked` is
 * lifted again on a new contact.
 */
#include "levels/NextLevelTrigger.h"

#include "economy/rewards/CleanMapPopup.h"
#include "foundation/PopupManager.h"
#include "foundation/Tags.h"
#include "levels/CameraFollow.h"
#include "levels/EnemyLevelSetup.h"
#include "levels/LevelLoaderAsync.h"
#include "levels/LevelStructure.h"
#include "platform/input/Joystick.h"
#include "platform/physics/Collider.h"
#include "ui/screens/InGameScreen.h"

namespace coil {

void NextLevelTrigger::Wake() {
    tutorialCamera =
        PrefValue<bool>(fmt::format("NEXT_LEVEL_TRIGGER{}", LevelLoaderAsync::Require().Level()));
    Owner().Parent()->Parent()->SetActive(false);
    enemyLevelSetup = Owner().Root().Get<LevelStructure>()->enemyLevelSetup;
    counter = 0;
}

void NextLevelTrigger::Start() {
    // Loading begins here, not when the hold completes, which gives the scene time to arrive while
    // the player heads for the exit.
    LevelLoaderAsync::Require().LoadNextLevel();
    if (!showUi) return;
    InGameScreen::instance->TextFeedback("新关卡解锁");
    // The callback holds a reference and tests it, because the zone may be gone by the time the
    // camera calls back.
    CameraFollow::Require().StartTutorial(Owner(), [zone = Ref<NextLevelTrigger>(this)] {
        if (zone) zone->TryShowRateUs.Raise();
    });
}

void NextLevelTrigger::OnContactBegins(Collider&) {
    counter = 0;
    UnblockUnlessUpgrading();
}

void NextLevelTrigger::OnContactLasts(Collider& other) {
    if (used || !HeldFor(HoldSeconds(), other)) return;
    used = true;
    Joystick::ResetAxes();
    Leave();
    blocked = true;
}

void NextLevelTrigger::OnContactEnds(Collider& other) {
    // Other colliders leaving must not wipe out the head's hold.
    if (other.HasTag(tags::kPlayer)) counter = 0;
}

void NextLevelTrigger::Leave() {
    LevelLoaderAsync& loader = LevelLoaderAsync::Require();
    // Must run before `leftReward` is read below.
    enemyLevelSetup->CalculateReward();
    // Level 0 skips the popup even with a reward left; other levels skip it when nothing is left.
    if (loader.Level() == 0 || enemyLevelSetup->leftReward <= 0) {
        loader.NextLevel();
        return;
    }
    PopupManager::instance->AddPopupToQueue(*CleanMapPopup::instance);
    CleanMapPopup::instance->onClose.Register(this, &NextLevelTrigger::GoToNextLevel);
}

void NextLevelTrigger::GoToNextLevel() {
    // The popup is shared, so a handler left on it would run again at a later closing.
    CleanMapPopup::instance->onClose.Unregister(this, &NextLevelTrigger::GoToNextLevel);
    LevelLoaderAsync::Require().NextLevel();
}

}  // namespace coil
