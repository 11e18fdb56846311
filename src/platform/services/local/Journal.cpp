#include "platform/services/local/Journal.h"

#include <mutex>

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include "platform/core/Calendar.h"

namespace coil {
namespace {

constexpr std::uintmax_t kLargestFile = 32 * 1024;
// The save, its copy and its log fit in this, and the reports are worth less than any of them.
constexpr std::uintmax_t kRoomKeptForTheSave = 256 * 1024;

std::uintmax_t RoomOnDisk(const std::filesystem::path& folder) {
    struct statvfs disk {};
    if (statvfs(folder.c_str(), &disk) != 0) return 0;
    return static_cast<std::uintmax_t>(disk.f_bavail) * disk.f_frsize;
}

// All of the line or, taking no room, none of it.
void Append(const std::filesystem::path& file, const std::string& line) {
    const int out = open(file.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
    if (out < 0) return;
    const off_t end = lseek(out, 0, SEEK_END);
    if (write(out, line.data(), line.size()) != static_cast<ssize_t>(line.size()) && end >= 0) {
        // A half line would take room, and spoil the next one.
        [[maybe_unused]] const int ignored = ftruncate(out, end);
    }
    close(out);
}

}  // namespace

Journal FileJournal(std::filesystem::path folder) {
    return [folder, mutex = std::make_shared<std::mutex>()](std::string_view service, std::string_view line) {
        const std::scoped_lock lock(*mutex);
        if (RoomOnDisk(folder) < kRoomKeptForTheSave) return;
        const std::filesystem::path file = folder / fmt::format("{}.log", service);
        std::error_code failure;
        if (file_size(file, failure) > kLargestFile && !failure) {
            rename(file, folder / fmt::format("{}.old.log", service), failure);
        }
        const DateTime now = DateTime::FromSeconds(Calendar::SystemClock());
        Append(file, fmt::format("{} {}\n", now.ToText(), line));
    };
}

}  // namespace coil
