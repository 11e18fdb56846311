#include "platform/services/local/Journal.h"

#include <fstream>
#include <mutex>

#include <fmt/format.h>

#include "platform/core/Calendar.h"

namespace coil {
namespace {

constexpr std::uintmax_t kLargestFile = 256 * 1024;

}  // namespace

Journal FileJournal(std::filesystem::path folder) {
    return [folder, mutex = std::make_shared<std::mutex>()](std::string_view service, std::string_view line) {
        const std::scoped_lock lock(*mutex);
        const std::filesystem::path file = folder / fmt::format("{}.log", service);
        std::error_code failure;
        if (file_size(file, failure) > kLargestFile && !failure) {
            rename(file, folder / fmt::format("{}.old.log", service), failure);
        }
        const DateTime now = DateTime::FromSeconds(Calendar::SystemClock());
        std::ofstream(file, std::ios::app) << now.ToText() << ' ' << line << '\n';
    };
}

}  // namespace coil
