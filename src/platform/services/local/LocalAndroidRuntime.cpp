#include "platform/services/local/LocalAndroidRuntime.h"

#include <fstream>
#include <utility>

#include "platform/core/Json.h"

namespace coil {
namespace {

// Below this share of free memory the system would ask applications to give some back.
constexpr long kLowMemoryPercent = 5;
constexpr const char* kTrimLevelCritical = "15";

// A figure from one of the kernel's "Name: 1234 kB" tables, in megabytes; 0 where there is none.
long Megabytes(const char* table, std::string_view name) {
    std::ifstream file(table);
    for (std::string word; file >> word;) {
        if (long kilobytes = 0; word == name && file >> kilobytes) return kilobytes / 1024;
    }
    return 0;
}

class LocalDiagnostics : public DiagnosticsPlugin {
public:
    explicit LocalDiagnostics(LocalAndroidRuntime& runtime) : runtime(runtime) {}

    void init(const AndroidContext&, std::string_view receiverName) override { receiver = receiverName; }

    // Measuring is cheap here, so every request gets fresh figures.
    void getMemoryInfo(bool) override {
        const long total = std::max(Megabytes("/proc/meminfo", "MemTotal:"), 1L);
        const long available = Megabytes("/proc/meminfo", "MemAvailable:");
        const long used = Megabytes("/proc/self/status", "VmRSS:");
        const long threshold = total * kLowMemoryPercent / 100;
        Json reply = Json::Record();
        reply.Set("SysAvailableMem", std::to_string(available))
            .Set("PercentAvailable", std::to_string(available * 100 / total))
            .Set("Threshold", std::to_string(threshold))
            .Set("UsedHeap", std::to_string(used))
            .Set("MaxHeap", std::to_string(used + available))
            .Set("AvailableHeap", std::to_string(available));
        runtime.Send({receiver, "OnMemoryInfoUpdated", reply.Dump()});
        if (available < threshold) {
            runtime.Send({receiver, "OnTrimMemory", Json::Record().Set("level", kTrimLevelCritical).Dump()});
        }
    }

    std::string getWebViewVersion() override { return "none"; }
    // This system keeps no record of why earlier runs ended.
    void checkForExitInfo() override {}

private:
    LocalAndroidRuntime& runtime;
    std::string receiver;
};

}  // namespace

std::weak_ptr<DiagnosticsPlugin> LocalAndroidRuntime::CreateDiagnosticsPlugin() {
    return plugin = std::make_shared<LocalDiagnostics>(*this);
}

bool LocalAndroidRuntime::AttachThread() {
    return ++attachedThreads > 0;
}

bool LocalAndroidRuntime::DetachThread() {
    return --attachedThreads >= 0;
}

void LocalAndroidRuntime::Update() {
    for (const Message& message : std::exchange(messages, {})) onMessage.Raise(message);
}

}  // namespace coil
