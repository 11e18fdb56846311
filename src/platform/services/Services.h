#pragma once

#include <memory>

#include "platform/core/Current.h"
#include "platform/services/Feedback.h"
#include "platform/services/Publisher.h"
#include "platform/services/Reporting.h"

namespace coil {

// The outside services that a game is handed.
struct ServiceSet {
    std::shared_ptr<Publisher> publisher;
    std::shared_ptr<Analytics> analytics;
    std::shared_ptr<CrashReporter> crashReporter;
    std::shared_ptr<Haptics> haptics;
    std::shared_ptr<Audio> audio;
};

class Services : public Current<Services> {
public:
    explicit Services(ServiceSet set) : set(std::move(set)) {}

    static Publisher& GetPublisher() { return *Instance().set.publisher; }
    static Analytics& GetAnalytics() { return *Instance().set.analytics; }
    static CrashReporter& GetCrashReporter() { return *Instance().set.crashReporter; }
    static Haptics& GetHaptics() { return *Instance().set.haptics; }
    static Audio& GetAudio() { return *Instance().set.audio; }

private:
    ServiceSet set;
};

}  // namespace coil
