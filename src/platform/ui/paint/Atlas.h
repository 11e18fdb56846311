#pragma once

#include <map>
#include <unordered_map>
#include <vector>

#include "platform/render/gl/Gl.h"
#include "platform/ui/Layout.h"
#include "platform/ui/paint/IconSet.h"
#include "platform/ui/paint/Typeface.h"

namespace coil {

// The one texture that holds every icon and glyph in use. Each is put in when it is first asked for,
// with a clear border. Places are in texels, with `min` at the picture's bottom left, so y runs backward.
class Atlas {
public:
    Atlas();

    // A picture sharp enough to be drawn this many pixels big.
    Area PlaceOf(const Sprite& sprite, float pixels);
    Area PlaceOf(const Glyph& glyph);

    // It can grow no more, and something was given an empty place.
    bool IsFull() const { return full; }
    // The places given out so far are void.
    void Clear();

    float Side() const { return static_cast<float>(side); }
    void Bind() const { texture.Bind(); }

private:
    // A row of pictures of about the same height.
    struct Shelf {
        int top, height, used;
    };

    Area Add(const ColorBitmap& picture);
    Shelf* ShelfFor(glm::ivec2 size);
    bool Grow();

    IconSet icons;
    int side;
    gl::Texture texture;
    std::vector<Shelf> shelves;
    bool full = false;
    double lastCleared = -std::numeric_limits<double>::infinity();
    std::unordered_map<const IconSet::Icon*, std::map<int, Area>> iconPlaces;
    std::unordered_map<const Glyph*, Area> glyphPlaces;
};

}  // namespace coil
