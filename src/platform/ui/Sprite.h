#pragma once

#include <string>

namespace coil {

class Json;

// A picture: the name of an SVG file in assets/icons, without its ending. An empty one draws nothing.
struct Sprite {
    // The icon that a field names, which must exist.
    static Sprite Read(const Json& field);
    // Checks that every icon that the game was built with is there, also those that only show late.
    static void VerifyShipped();

    bool Exists() const;
    // Throws an `Error` that names a missing file.
    void Verify() const;

    bool operator==(const Sprite&) const = default;

    std::string name;
};

}  // namespace coil
