#pragma once

#include <functional>
#include <string>

#include "platform/scene/Component.h"

namespace coil {

// Starts the online services. The game does not depend on the outcome.
class OnlineServicesSetup : public Component {
public:
    // Either callback may run on a worker thread.
    static void Initialize(std::function<void()> onSuccess, std::function<void(const std::string&)> onError);
    static void OnSuccess();
    static void OnError(const std::string& message);

    void Wake() override { Initialize(OnSuccess, OnError); }
};

// Makes the crash reporter ready, and has uncaught exceptions reported as non-fatal.
class CrashReportSetup : public Component {
public:
    void Wake() override;
};

}  // namespace coil
