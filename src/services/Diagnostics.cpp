/*
 * Collects memory figures, trim levels and the web view's version for crash reports. MemoryPlugin
 * asks the Android plugin for figures on a timer, and the replies come back later as messages
 * addressed to its scene object. MetadataLogger fetches the version directly, on a worker thread
 * that it attaches to the Android runtime first.
 */
#include "services/Diagnostics.h"

#include <array>

#include "platform/core/Json.h"
#include "platform/core/ThreadPool.h"
#include "platform/scene/Object.h"
#include "platform/services/Services.h"
#include "services/AccPluginBinder.h"

namespace coil {
namespace {

constexpr float kFirstMemorySeconds = 2;
constexpr float kMemoryPeriod = 30;
constexpr float kMetadataSeconds = 5;

constexpr std::array kMemoryKeys{"SysAvailableMem", "PercentAvailable", "UsedHeap",
                                 "AvailableHeap",   "Threshold",        "MaxHeap"};

// Keeps this thread attached to the Android runtime, however its job ends.
class Attachment {
public:
    Attachment() : attached(Services::GetAndroidRuntime().AttachThread()) {
        if (!attached) Log::Error("A worker thread could not attach to the Android runtime");
    }
    ~Attachment() {
        // A failed attach leaves nothing to undo, so the detach is skipped.
        if (attached && !Services::GetAndroidRuntime().DetachThread()) {
            Log::Error("A worker thread could not detach from the Android runtime");
        }
    }

    const bool attached;
};

}  // namespace

void MemoryPlugin::Wake() {
    // Listening starts before the plugin is initialised, so that a reply sent during
    // initialisation is not missed.
    Services::GetAndroidRuntime().onMessage.Register(this, &MemoryPlugin::OnMessage);
    // Replies are matched against this name in OnMessage, so renaming the object after this point
    // would make it ignore them.
    AccPluginBinder::InitPlugin(Owner().Name());
    Owner().KeepAcrossScenes();
}

Routine MemoryPlugin::WatchMemory() {
    co_await GameSeconds(kFirstMemorySeconds);
    AccPluginBinder::GetMemoryInfo(true);
    // The first request goes out at 2 seconds and the repeated ones follow from about 32 seconds
    // on, 30 apart.
    CallEvery(kMemoryPeriod, kMemoryPeriod, [this] { UpdateMemoryInfo(); });
}

void MemoryPlugin::UpdateMemoryInfo() {
    AccPluginBinder::GetMemoryInfo(false);
}

void MemoryPlugin::OnMessage(const AndroidRuntime::Message& message) {
    // The event is shared by every listener, so messages meant for other objects have to be
    // filtered out.
    if (message.objectName != Owner().Name()) return;
    if (message.name == "OnMemoryInfoUpdated") OnMemoryInfoUpdated(message.text);
    if (message.name == "OnTrimMemory") OnTrimMemory(message.text);
}

void MemoryPlugin::OnMemoryInfoUpdated(const std::string& memoryData) {
    _memData = memoryData;
    // The job captures a copy and calls a static method, so it touches neither the component,
    // which may be gone by then, nor a member that the next reply overwrites.
    ThreadPool::Run([reply = _memData] { LogMemoryData(reply); });
}

void MemoryPlugin::OnTrimMemory(const std::string& memoryLevel) {
    _memoryLevel = memoryLevel;
    ThreadPool::Run([reply = _memoryLevel] { LogMemoryLevel(reply); });
}

void MemoryPlugin::LogMemoryData(const std::string& reply) {
    const Json figures = Json::Parse(reply, "memory reply");
    std::vector<std::string> values;
    // The values are read before anything is reported, so a read that throws leaves no partial set
    // of keys behind.
    for (const char* key : kMemoryKeys) values.push_back(figures.Get<std::string>(key));

    const std::string message = "Memory Status: \n" + reply;
    // The reply is passed as an argument, not as the format string, because the braces of its JSON
    // would be taken for placeholders.
    Log::Warning("{}", message);
    Services::GetCrashReporter().Log(message);
    for (size_t i = 0; i < values.size(); ++i) {
        // Values were pushed in the order of kMemoryKeys, so one index serves both.
        Services::GetCrashReporter().SetCustomKey(kMemoryKeys[i], values[i]);
    }
}

void MemoryPlugin::LogMemoryLevel(const std::string& reply) {
    const Json figures = Json::Parse(reply, "trim reply");
    const std::string message = "TrimMemoryLevel: " + reply;
    Log::Warning("{}", message);
    Services::GetCrashReporter().SetCustomKey("TrimMemoryLevel", figures.Get<std::string>("level"));
    Services::GetCrashReporter().Log(message);
}

Routine MetadataLogger::GetMetadataSoon() {
    co_await GameSeconds(kMetadataSeconds);
    GetMetadata();
}

void MetadataLogger::GetMetadata() {
    ThreadPool::Run(LogMetadata);
}

void MetadataLogger::LogMetadata() {
    // This has to live until the method ends: the plugin is called from this thread, and the
    // destructor detaches it on every way out.
    const Attachment attachment;
    if (!attachment.attached) return;
    Log::Info("Checking WebView version");
    const std::string version = AccPluginBinder::GetWebViewInfo();
    const std::string message = "WebView version " + version;
    Log::Info("{}", message);
    Services::GetCrashAttributes().SetAttribute("WebView", version);
    Services::GetCrashReporter().Log(message);
    Services::GetCrashReporter().SetCustomKey("WebView", version);
}

void MetadataLogger::OnPause(bool paused) {
    const std::string message = std::string("Game ") + (paused ? "paused" : "resumed");
    Log::Warning("{}", message);
    Services::GetCrashReporter().Log(message);
}

}  // namespace coil
