#pragma once

#include <string>

namespace coil {

// A picture: the name of an SVG file in assets/icons, without its ending. An empty one draws nothing.
struct Sprite {
    bool Exists() const;
    // Throws an `Error` that names a missing file.
    void Verify() const;

    bool operator==(const Sprite&) const = default;

    std::string name;
};

}  // namespace coil
