#include "platform/services/local/Journal.h"

#include <fstream>
#include <mutex>

#include <fmt/format.h>

#include "platform/core/Calendar.h"

namespace coil {
namespace {

constexpr std::uintmax_t kLargestFile = 256 * 1024;

std::string TimeStamp() {
    const DateTime now = DateTime::FromSeconds(Calendar::SystemClock());
    return fmt::format("{}-{:02}-{:02} {:02}:{:02}:{:02}", now.year, now.month, now.day, now.hour, now.minute,
                       now.second);
}

}  // namespace

Journal FileJournal(std::filesystem::path folder) {
    return [folder, mutex = std::make_shared<std::mutex>()](std::string_view service, std::string_view line) {
        const std::scoped_lock lock(*mutex);
        const std::filesystem::path file = folder / fmt::format("{}.log", service);
        std::error_code failure;
        if (file_size(file, failure) > kLargestFile && !failure) {
            rename(file, folder / fmt::format("{}.old.log", service), failure);
        }
        std::ofstream(file, std::ios::app) << TimeStamp() << ' ' << line << '\n';
    };
}

}  // namespace coil
