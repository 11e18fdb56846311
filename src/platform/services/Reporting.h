#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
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

// Why a request to a service failed; empty when it did not.
using Failure = std::optional<std::string>;

// Any thread may write lines and keys to it.
class CrashReporter {
public:
    virtual ~CrashReporter() = default;

    // Answers on the main thread.
    virtual void CheckDependencies(std::function<void(Failure)> onChecked) = 0;
    virtual void ReportUncaughtExceptionsAsFatal(bool fatal) = 0;
    virtual void Log(std::string_view line) = 0;
    virtual void SetCustomKey(std::string_view key, std::string_view value) = 0;
};

// The second crash-report client. Any thread may write to it.
class CrashAttributes {
public:
    virtual ~CrashAttributes() = default;

    virtual void SetAttribute(std::string_view key, std::string_view value) = 0;
};

class OnlineServices {
public:
    virtual ~OnlineServices() = default;

    // Answers on a worker thread. It may also throw at once.
    virtual void Initialize(std::string_view environment, std::function<void(Failure)> onDone) = 0;
};

// The store's in-app review flow: a ticket is requested, and then launched.
class StoreReview {
public:
    struct Request {
        bool done = false;
        Failure failure;
        std::string ticket;
    };

    virtual ~StoreReview() = default;

    virtual std::shared_ptr<const Request> RequestFlow() = 0;
    virtual std::shared_ptr<const Request> LaunchFlow(std::string_view ticket) = 0;
};

}  // namespace coil
