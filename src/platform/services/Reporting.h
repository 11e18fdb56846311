#pragma once

#include <string_view>

namespace coil {

class Analytics {
public:
    virtual ~Analytics() = default;

    virtual void Initialize() = 0;
    virtual void DesignEvent(std::string_view name) = 0;
    virtual void ProgressionComplete(std::string_view name) = 0;
    virtual void SetCustomDimension01(std::string_view value) = 0;
};

// Any thread may write to it.
class CrashReporter {
public:
    virtual ~CrashReporter() = default;

    virtual void Log(std::string_view line) = 0;
    virtual void SetCustomKey(std::string_view key, std::string_view value) = 0;
};

}  // namespace coil
