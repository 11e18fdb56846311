#pragma once

#include <filesystem>
#include <functional>
#include <string_view>

namespace coil {

// Takes what the stand-ins would have sent to a server, a line at a time, from any thread.
using Journal = std::function<void(std::string_view service, std::string_view line)>;

// Appends to <service>.log in a folder. A file that has grown too large replaces <service>.old.log.
// Lines that cannot be written, or would take the last of the room on the disk, are lost, as they
// would be without a network.
Journal FileJournal(std::filesystem::path folder);

}  // namespace coil
