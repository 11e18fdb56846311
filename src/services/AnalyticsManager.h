#pragma once

#include "foundation/Manager.h"
#include "platform/storage/PrefValue.h"
#include "ui/tutorial/Tutorial.h"

namespace coil {

class UpgradeConfigData;

// Sends the level funnel to the publisher, and design events to the analytics service.
class AnalyticsManager : public Manager<AnalyticsManager> {
public:
    // Each level's start and completion are reported once per install.
    void RegisterStart(int level);
    void RegisterCompletion(int level);
    void RegisterFail(int level);

    void Upgrade(const UpgradeConfigData& data);
    void RegisterEvent(int level, float percentage);
    void TutorialAnalytics(Tutorial::TutorialState state);
    void UnlockEgg(int level);

private:
    PrefValue<int> levelStartRegistered{"LEVEL_START_REGISTERED", -1};
    PrefValue<int> levelCompleteRegistered{"LEVEL_COMPLETE_REGISTERED", -1};
};

// Starts the analytics service.
class AnalyticsSetup : public Component {
public:
    void Start() override;
};

}  // namespace coil
