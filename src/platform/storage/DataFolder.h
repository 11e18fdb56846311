#pragma once

#include <filesystem>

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

private:
    std::filesystem::path path;
    int lock;
    int folderLock;
};

}  // namespace coil
