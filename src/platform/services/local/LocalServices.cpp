/*
 * Builds a full ServiceSet that needs no outside service. The recording services format what they
 * are told and pass it to the journal under their own name, and requests that expect an answer are
 * told at once, or from the thread pool, that they succeeded.
 */
#include "platform/services/local/LocalServices.h"

#include "platform/core/ThreadPool.h"
#include "platform/services/local/LocalAndroidRuntime.h"

namespace coil {
namespace {

// A service that does nothing but write down what it is told.
template <class Service>
class Recording : public Service {
public:
    Recording(Journal journal, std::string_view name) : journal(std::move(journal)), name(name) {}

protected:
    // The format string is checked against its arguments at compile time, so a mismatch does not
    // build.
    template <class... Args>
    void Record(fmt::format_string<Args...> format, Args&&... args) const {
        journal(name, fmt::format(format, std::forward<Args>(args)...));
    }

private:
    Journal journal;
    // Only a view: the name must outlive the service, as the literals passed in LocalServices do.
    std::string_view name;
};

struct LocalAnalytics : Recording<Analytics> {
    using Recording::Recording;

    void Initialize() override { Record("initialised"); }
    void DesignEvent(std::string_view event) override { Record("design {}", event); }
    void ProgressionComplete(std::string_view event) override { Record("progression complete {}", event); }
    void SetCustomDimension01(std::string_view value) override { Record("dimension01 {}", value); }
};

struct LocalCrashReporter : Recording<CrashReporter> {
    using Recording::Recording;

    // The empty Failure means success. The callback runs before this returns, on the caller's
    // thread, so the caller must be ready for the answer when it asks.
    void CheckDependencies(std::function<void(Failure)> onChecked) override { onChecked({}); }
    void ReportUncaughtExceptionsAsFatal(bool fatal) override {
        Record("uncaught exceptions are fatal: {}", fatal);
    }
    void Log(std::string_view line) override { Record("log {}", line); }
    void SetCustomKey(std::string_view key, std::string_view value) override {
        Record("key {}={}", key, value);
    }
};

struct LocalCrashAttributes : Recording<CrashAttributes> {
    using Recording::Recording;

    void SetAttribute(std::string_view key, std::string_view value) override {
        Record("attribute {}={}", key, value);
    }
};

struct LocalOnlineServices : Recording<OnlineServices> {
    using Recording::Recording;

    void Initialize(std::string_view environment, std::function<void(Failure)> onDone) override {
        Record("initialised for {}", environment);
        // Answers from the pool, as the interface promises a worker thread. The task holds its own
        // copy of the callback, since the parameter is gone once this returns.
        ThreadPool::Run([onDone] { onDone({}); });
    }
};

struct LocalStoreReview : Recording<StoreReview> {
    using Recording::Recording;

    std::shared_ptr<const Request> RequestFlow() override {
        Record("review requested");
        // Already done when it is handed out, so a caller that polls goes on at its first look.
        // The failure is left empty, which means success, and the ticket is there to be passed to
        // LaunchFlow.
        return std::make_shared<Request>(Request{.done = true, .ticket = "local"});
    }
    std::shared_ptr<const Request> LaunchFlow(std::string_view ticket) override {
        Record("review launched with ticket {}", ticket);
        return std::make_shared<Request>(Request{.done = true});
    }
};

struct NoHaptics : Haptics {
    void Play(Haptic) override {}
};

struct NoAudio : Audio {
    // The same 0 that a speaker without a device returns, so callers need no case for silence.
    Voice Play(std::string_view, Vec3) override { return 0; }
    void SetPitch(Voice, float) override {}
};

}  // namespace

ServiceSet LocalServices(LocalPublisher::Settings settings, Journal journal) {
    // The fields must be named in the order in which ServiceSet declares them. The journal is
    // copied into each service that writes; copies of a FileJournal share one mutex, so their
    // lines do not mix.
    return {
        .publisher = std::make_shared<LocalPublisher>(std::move(settings), journal),
        .analytics = std::make_shared<LocalAnalytics>(journal, "analytics"),
        .crashReporter = std::make_shared<LocalCrashReporter>(journal, "crash-reports"),
        .crashAttributes = std::make_shared<LocalCrashAttributes>(journal, "crash-attributes"),
        .onlineServices = std::make_shared<LocalOnlineServices>(journal, "online"),
        .storeReview = std::make_shared<LocalStoreReview>(journal, "store"),
        .androidRuntime = std::make_shared<LocalAndroidRuntime>(),
        .haptics = std::make_shared<NoHaptics>(),
        .audio = std::make_shared<NoAudio>(),
    };
}

}  // namespace coil
