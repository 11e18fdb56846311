#pragma once

#include <filesystem>
#include <span>
#include <string>

#include "platform/core/Error.h"

namespace coil {

// The folder that holds the save and the reports, claimed for one game for as long as this lives.
class DataFolder {
public:
    // Creates it if need be; an empty path means the usual place for this user. Throws an `Error` when
    // it cannot be written, or another game has it.
    explicit DataFolder(std::filesystem::path wanted);
    ~DataFolder();
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;

    const std::filesystem::path& Path() const { return path; }
    // What a game is told when another one has the folder.
    static Error InUse(const std::filesystem::path& folder);

    // Something stands at the entry, even a link that leads nowhere. An entry whose state cannot be read
    // throws an `Error`: taken for present, it would be waited on for ever.
    static bool Present(const std::filesystem::path& entry);
    // A folder, a device, a pipe or a link to one of them or to nothing, where a file should be.
    static bool IsStray(const std::filesystem::path& entry);
    // Moves what there is of an entry with each of these endings to the first name for something damaged
    // that is free with every ending that goes with a save, and says what was kept. Throws an `Error`.
    static std::string SetAside(const std::filesystem::path& entry, std::span<const char* const> endings);

private:
    std::filesystem::path path;
    int lock;
    int folderLock;
};

}  // namespace coil
