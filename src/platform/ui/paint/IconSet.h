#pragma once

#include <string>
#include <unordered_map>

#include "platform/ui/Sprite.h"
#include "platform/ui/paint/Bitmap.h"

namespace coil {

// The SVG files of the assets' "icons" folder.
class IconSet {
public:
    struct Icon {
        // At most this many pixels wide and high.
        ColorBitmap Rasterised(int pixels) const;

        std::string name;
        std::string svg;
        // Its root has `class="soft"`: it has no fine detail, and stands being enlarged.
        bool soft = false;
    };

    // Reads and tries them all, so that a malformed one is an `Error` at launch and not in mid-game.
    IconSet();

    // Throws an `Error` that names a missing file.
    const Icon& Find(const Sprite& sprite) const;

private:
    std::unordered_map<std::string, Icon> icons;
};

}  // namespace coil
