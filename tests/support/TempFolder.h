#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

namespace coil {

// An empty folder that goes with the test.
struct TempFolder {
    TempFolder() {
        std::string pattern = std::filesystem::temp_directory_path() / "coil-XXXXXX";
        path = mkdtemp(pattern.data());
    }
    ~TempFolder() { remove_all(path); }

    std::filesystem::path path;
};

}  // namespace coil
