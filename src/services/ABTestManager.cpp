/*
 * Settles the player's test group at start and then raises onABTestChecked. A forced group is kept
 * and announced after a delay; otherwise the group is read from the remote configuration once the
 * publisher is ready, and is also sent to analytics.
 */
#include "services/ABTestManager.h"

#include "platform/services/Services.h"
#include "platform/ui/Graphics.h"

namespace coil {
namespace {

constexpr float kForcedDelay = 2;

}  // namespace

void ABTestManager::Start() {
    if (force) {
        ShowState("Forcing ab test ");
        CallAfter(kForcedDelay, [this] { SetABTest(); });
    } else {
        ShowState("Waiting for Halvane");
        Services::GetPublisher().onReady.Register(this, &ABTestManager::OnHalvaneReady);
    }
}

void ABTestManager::OnHalvaneReady() {
    currentGroup = WheelTest{Services::GetPublisher().RemoteInt("WheelTest", static_cast<int>(currentGroup))};
    ShowState(GroupName());
    Services::GetAnalytics().SetCustomDimension01(GroupName());
    onABTestChecked.Raise();
}

void ABTestManager::SetABTest() {
    ShowState("Force AB test complete " + GroupName());
    onABTestChecked.Raise();
}

std::vector<std::shared_ptr<UpgradeConfigData>> ABTestManager::GetUpgradeOptions() const {
    // This order differs from the order of the fields in UpgradeABTestValues, so callers that
    // index the result depend on it.
    return {fasterProgression.speed, fasterProgression.length, fasterProgression.capacity};
}

std::string ABTestManager::GroupName() const {
    switch (currentGroup) {
        case WheelTest::Control: return "Control";
        case WheelTest::Wheel: return "Wheel";
    }
    // A remote number need not match a named group: 2, for example, is reported as "2".
    return std::to_string(static_cast<int>(currentGroup));
}

void ABTestManager::ShowState(std::string_view state) {
    // The label is optional, and without it the state is simply not shown.
    if (testing) testing->SetText(state);
}

}  // namespace coil
