/*
 * Starts the online services and the crash reporter when their components wake, and logs how each
 * went.
 */
#include "services/ServiceSetup.h"

#include "platform/services/Services.h"

namespace coil {

void OnlineServicesSetup::Initialize(std::function<void()> onSuccess,
                                     std::function<void(const std::string&)> onError) {
    // A failure can arrive through the callback or as an exception, and both end up in onError.
    try {
        // The callbacks are captured by copy, since the completion may run after this method has
        // returned.
        Services::GetOnlineServices().Initialize(
            "production", [=](Failure failure) { failure ? onError(*failure) : onSuccess(); });
    } catch (const std::exception& failure) {
        onError(failure.what());
    }
}

void OnlineServicesSetup::OnSuccess() {
    Log::Info("The online services have started.");
}

void OnlineServicesSetup::OnError(const std::string& message) {
    Log::Error("The online services failed to start: {}.", message);
}

void CrashReportSetup::Wake() {
    Services::GetCrashReporter().CheckDependencies([](Failure failure) {
        // On failure the reporter is left unconfigured.
        if (failure) return Log::Error("The crash reporter is not available: {}", *failure);
        Services::GetCrashReporter().ReportUncaughtExceptionsAsFatal(false);
        Log::Info("The crash reporter is ready.");
    });
}

}  // namespace coil
