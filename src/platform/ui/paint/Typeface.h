#pragma once

#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "platform/ui/paint/Bitmap.h"

namespace coil {

// Lengths are in ems, from the pen's place on the baseline.
struct Glyph {
    static constexpr float kPixelsPerEm = 64;
    // All fields span the same heights, so that any two can be drawn as one.
    static constexpr float kTop = 70 / kPixelsPerEm;
    static constexpr float kBottom = -30 / kPixelsPerEm;
    // A field is 0 this far outside the glyph, and reaches 1 after `kFieldDepth`.
    static constexpr float kFieldReach = 12 / kPixelsPerEm;
    static constexpr float kFieldDepth = 16 / kPixelsPerEm;

    float Width() const { return static_cast<float>(field.size.x) / kPixelsPerEm; }

    float advance = 0;
    float left = 0;
    // Empty for a blank.
    GrayBitmap field;
};

// The game's lettering: a round Latin font, and a Chinese one for what that lacks. Glyphs are made on
// first use, as distance fields that serve every size and outline.
class Typeface {
public:
    // Throws an `Error` that names a font that is not installed.
    Typeface();
    ~Typeface();

    // It stays where it is for as long as the typeface lives.
    const Glyph& GlyphOf(char32_t character);
    // In ems, to be added to the advance of `first`.
    float Kerning(char32_t first, char32_t second);

private:
    struct Fonts;

    std::unique_ptr<Fonts> fonts;
    std::unordered_map<char32_t, Glyph> glyphs;
    // A place for every pair, so that a counter that shows new digits allocates nothing.
    std::vector<std::optional<float>> kernings;
};

}  // namespace coil
