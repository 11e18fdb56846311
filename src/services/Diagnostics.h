#pragma once

#include <string>

#include "platform/scene/Task.h"
#include "platform/services/AndroidRuntime.h"

// These write the device's state into crash reports. The writing happens on worker threads, and each job
// has its own copy of what it writes.
namespace coil {

class MemoryPlugin : public Component {
public:
    void UpdateMemoryInfo();
    void OnMemoryInfoUpdated(const std::string& memoryData);
    void OnTrimMemory(const std::string& memoryLevel);

    void Wake() override;
    void Start() override { WatchMemory(); }

private:
    static void LogMemoryData(const std::string& reply);
    static void LogMemoryLevel(const std::string& reply);

    Routine WatchMemory();
    void OnMessage(const AndroidRuntime::Message& message);

    // The last replies.
    std::string _memData;
    std::string _memoryLevel;
};

// Records the web view's version, and the game's pauses.
class MetadataLogger : public Component {
public:
    void GetMetadata();

    void Start() override { GetMetadataSoon(); }
    void OnPause(bool paused) override;

private:
    static void LogMetadata();

    Routine GetMetadataSoon();
};

}  // namespace coil
