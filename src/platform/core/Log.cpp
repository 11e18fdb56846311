/*
 * Formats each line on the calling thread, then passes it to the current sink under a lock, so
 * that sink calls do not overlap. A redirect keeps the sink it displaced and puts it back at its
 * end, so nested redirects must end in reverse order.
 */
#include "platform/core/Log.h"

#include <atomic>
#include <cstdio>
#include <mutex>
#include <utility>

namespace coil {
namespace {

std::mutex sinkMutex;
Log::Sink currentSink = Log::Print;
std::atomic<int> errorCount;

}  // namespace

Log::Redirect::Redirect(Sink sink) {
    const std::scoped_lock lock(sinkMutex);
    previous = std::exchange(currentSink, std::move(sink));
}

Log::Redirect::~Redirect() {
    const std::scoped_lock lock(sinkMutex);
    currentSink = std::move(previous);
}

void Log::Print(Level level, std::string_view line) {
    const char* prefix = level == Level::Error ? "error: " : level == Level::Warning ? "warning: " : "";
    std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(line.size()), line.data());
}

int Log::ErrorCount() {
    return errorCount;
}

void Log::Write(Level level, fmt::string_view format, fmt::format_args args) {
    if (level == Level::Error) ++errorCount;
    fmt::memory_buffer line;
    fmt::vformat_to(fmt::appender(line), format, args);
    const std::scoped_lock lock(sinkMutex);
    // The lock is held during the call, so a sink must not log or redirect. The text lives in a
    // local buffer and is gone afterwards.
    currentSink(level, {line.data(), line.size()});
}

}  // namespace coil
