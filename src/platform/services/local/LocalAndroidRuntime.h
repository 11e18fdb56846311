#pragma once

#include <atomic>
#include <vector>

#include "platform/services/AndroidRuntime.h"

namespace coil {

// Stands in for the Android side. Its diagnostics plugin answers with this machine's memory figures.
class LocalAndroidRuntime : public AndroidRuntime {
public:
    std::weak_ptr<AndroidContext> ApplicationContext() override { return context; }
    std::weak_ptr<DiagnosticsPlugin> CreateDiagnosticsPlugin() override;
    bool AttachThread() override;
    bool DetachThread() override;
    void Update() override;

    // Delivered in the next frame.
    void Send(Message message) { messages.push_back(std::move(message)); }

private:
    std::shared_ptr<AndroidContext> context = std::make_shared<AndroidContext>();
    std::shared_ptr<DiagnosticsPlugin> plugin;
    std::vector<Message> messages;
    std::atomic<int> attachedThreads = 0;
};

}  // namespace coil
