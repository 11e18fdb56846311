#pragma once

#include <string>

namespace coil {

struct FontFile {
    std::string path;
    // Of the font in a file that holds several.
    int index = 0;
};

// Looks among the system's fonts. Throws an `Error` that names the font rather than take another.
FontFile FindFont(const std::string& family, const std::string& style);

}  // namespace coil
