/*
 * Gathers the outside services in one set and gives the game static access to them. The getters go
 * through the current Services instance and return references into its set, so one must exist
 * before a getter is called.
 */
#pragma once

#include <memory>

#include "platform/core/Current.h"
#include "platform/services/AndroidRuntime.h"
#include "platform/services/Feedback.h"
#include "platform/services/Publisher.h"
#include "platform/services/Reporting.h"

namespace coil {

// The outside services that a game is handed.
struct ServiceSet {
    // A getter dereferences its pointer without a check, so a service that is used must have been
    // filled in.
    std::shared_ptr<Publisher> publisher;
    std::shared_ptr<Analytics> analytics;
    std::shared_ptr<CrashReporter> crashReporter;
    std::shared_ptr<CrashAttributes> crashAttributes;
    std::shared_ptr<OnlineServices> onlineServices;
    std::shared_ptr<StoreReview> storeReview;
    std::shared_ptr<AndroidRuntime> androidRuntime;
    std::shared_ptr<Haptics> haptics;
    std::shared_ptr<Audio> audio;
};

class Services : public Current<Services> {
public:
    explicit Services(ServiceSet set) : set(std::move(set)) {}

    static Publisher& GetPublisher() { return *Instance().set.publisher; }
    static Analytics& GetAnalytics() { return *Instance().set.analytics; }
    static CrashReporter& GetCrashReporter() { return *Instance().set.crashReporter; }
    static CrashAttributes& GetCrashAttributes() { return *Instance().set.crashAttributes; }
    static OnlineServices& GetOnlineServices() { return *Instance().set.onlineServices; }
    static StoreReview& GetStoreReview() { return *Instance().set.storeReview; }
    static AndroidRuntime& GetAndroidRuntime() { return *Instance().set.androidRuntime; }
    static Haptics& GetHaptics() { return *Instance().set.haptics; }
    static Audio& GetAudio() { return *Instance().set.audio; }

    // Delivers the notices that are due.
    void Update() {
        // The publisher goes first: its listeners have run before the Android side's messages of
        // the same frame are delivered.
        set.publisher->Update();
        set.androidRuntime->Update();
    }

private:
    ServiceSet set;
};

}  // namespace coil
