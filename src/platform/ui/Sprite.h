#pragma once

#include <string>

namespace coil {

// A picture: the name of an SVG file in assets/icons, without its ending. An empty one draws nothing.
struct Sprite {
    std::string name;

    bool operator==(const Sprite&) const = default;
};

}  // namespace coil
