/*
 * Links the level trigger's event to the publisher's prompt; the manager is looked up when the
 * event fires, not in Wake.
 */
#include "services/RateUsManager.h"

#include "levels/NextLevelTrigger.h"
#include "platform/services/Services.h"

namespace coil {

void RateUsManager::ShowReview() {
    Services::GetPublisher().ShowRatePrompt();
}

void TryShowRateUs::Wake() {
    _nextLevelTrigger = Owner().Get<NextLevelTrigger>();
    _nextLevelTrigger->TryShowRateUs.Register([] { RateUsManager::Require().ShowReview(); });
}

}  // namespace coil
