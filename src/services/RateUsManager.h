#pragma once

#include "platform/scene/SceneSingleton.h"

namespace coil {

class NextLevelTrigger;

// Asks the publisher for its rate-us prompt. The publisher decides whether one is shown.
class RateUsManager : public SceneSingleton<RateUsManager> {
public:
    void ShowReview();
    void ShowRate() { ShowReview(); }
};

// Sits with a next-level zone, and asks for the prompt while the camera presents that zone.
class TryShowRateUs : public Component {
public:
    void Wake() override;

private:
    Ref<NextLevelTrigger> _nextLevelTrigger;
};

}  // namespace coil
