#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/core/CallbackList.h"

namespace coil {

// Something on the Android side that the game only hands on.
struct AndroidContext {};

// Measures memory on the Android side, and answers by messages: "OnMemoryInfoUpdated" and "OnTrimMemory".
class DiagnosticsPlugin {
public:
    virtual ~DiagnosticsPlugin() = default;

    virtual void init(const AndroidContext& context, std::string_view receiverName) = 0;
    virtual void getMemoryInfo(bool forced) = 0;
    // May be called from an attached worker thread.
    virtual std::string getWebViewVersion() = 0;
    virtual void checkForExitInfo() = 0;
};

// The bridge to the Android side. What it hands out lives as long as it does.
class AndroidRuntime {
public:
    struct Message {
        std::string objectName;
        std::string name;
        std::string text;
    };

    virtual ~AndroidRuntime() = default;

    // The application context of the current activity.
    virtual std::weak_ptr<AndroidContext> ApplicationContext() = 0;
    virtual std::weak_ptr<DiagnosticsPlugin> CreateDiagnosticsPlugin() = 0;
    // A worker thread must be attached while it calls the Android side. Both say whether they succeeded.
    virtual bool AttachThread() = 0;
    virtual bool DetachThread() = 0;
    // Delivers the messages that have arrived. The engine calls it once a frame.
    virtual void Update() = 0;

    CallbackList<const Message&> onMessage;
};

}  // namespace coil
