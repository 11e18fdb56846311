/*
 * Turns game events into reports. Level starts and completions pass through a stored highest level
 * before they reach the publisher, while failures go there unfiltered. The other events become
 * colon-separated names for the analytics service.
 */
#include "services/AnalyticsManager.h"

#include <array>

#include "economy/upgrades/UpgradeConfigData.h"
#include "platform/services/Services.h"

namespace coil {
namespace {

// Indexed by the numeric value of the tutorial state, so the order here must follow that enum.
constexpr std::array kTutorialStateNames{"Nothing",           "Wait",      "CollectBones",
                                         "CollectBonesPart2", "NextLevel", "Deliver",
                                         "GrabMoney",         "Upgrade",   "Finish"};

// Whether the level is higher than any that was reported. If so, it now is the highest.
bool IsNews(PrefValue<int>& highest, int level) {
    // With 5 stored, levels 3 and 5 are refused, while 6 is stored and reported. The initial -1
    // lets level 0 through.
    if (highest.Get() >= level) return false;
    highest.Set(level);
    return true;
}

void Send(const std::string& event) {
    Services::GetAnalytics().DesignEvent(event);
}

}  // namespace

void AnalyticsManager::RegisterStart(int level) {
    if (IsNews(levelStartRegistered, level)) Services::GetPublisher().ReportLevelStarted(level);
}

void AnalyticsManager::RegisterCompletion(int level) {
    if (IsNews(levelCompleteRegistered, level)) Services::GetPublisher().ReportLevelCompleted(level);
}

void AnalyticsManager::RegisterFail(int level) {
    Services::GetPublisher().ReportLevelFailed(level);
}

void AnalyticsManager::Upgrade(const UpgradeConfigData& data) {
    Send(fmt::format("Upgrade:{0}:{1}", data.name, data.GetLevel()));
}

void AnalyticsManager::RegisterEvent(int level, float percentage) {
    // The L option formats the percentage by the global locale, which decides its decimal
    // separator.
    Send(fmt::format("Event:{0}:{1:L}", level, percentage));
}

void AnalyticsManager::TutorialAnalytics(Tutorial::TutorialState state) {
    // A state past the last name makes at() throw std::out_of_range instead of reading beyond the
    // array.
    Send(fmt::format("Tutorial:{0}", kTutorialStateNames.at(static_cast<size_t>(state))));
}

void AnalyticsManager::UnlockEgg(int level) {
    Send(fmt::format("MetaGame:UnlockEgg:{0}", level));
}

void AnalyticsSetup::Start() {
    Owner().KeepAcrossScenes();
    Services::GetAnalytics().Initialize();
}

}  // namespace coil
