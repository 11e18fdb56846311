#include "platform/ui/paint/Typeface.h"

#include <SDL_ttf.h>

#include "platform/core/Error.h"
#include "platform/ui/paint/DistanceField.h"
#include "platform/ui/paint/FontFinder.h"
#include "platform/ui/paint/Surface.h"

namespace coil {
namespace {

// In ems. Both fonts are thinner than a toy world wants, so strokes grow on each side and letters
// move apart to make room.
constexpr float kEmboldening = 0.016f;
constexpr float kTracking = 0.012f;
constexpr char32_t kKerned = U'~' + 1;

constexpr int kBaselineRow = static_cast<int>(Glyph::kTop * Glyph::kPixelsPerEm);
constexpr int kRows = static_cast<int>((Glyph::kTop - Glyph::kBottom) * Glyph::kPixelsPerEm);
constexpr int kMargin = static_cast<int>((Glyph::kFieldReach + kEmboldening) * Glyph::kPixelsPerEm) + 1;

using Font = std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>;

struct FontLibrary {
    FontLibrary() {
        if (TTF_Init() != 0) throw Error("Text cannot be drawn: {}", TTF_GetError());
    }
    ~FontLibrary() { TTF_Quit(); }
};

Font Open(const std::string& family, const std::string& style) {
    const FontFile file = FindFont(family, style);
    Font font(TTF_OpenFontIndex(file.path.c_str(), static_cast<int>(Glyph::kPixelsPerEm), file.index),
              TTF_CloseFont);
    if (!font) throw Error("The font {} cannot be read: {}", file.path, TTF_GetError());
    TTF_SetFontHinting(font.get(), TTF_HINTING_NONE);
    return font;
}

// The columns of a rendered glyph that hold its ink, with room around them for the field.
GrayBitmap Framed(const SDL_Surface& rendered, int ascent, int firstColumn, int columns) {
    GrayBitmap coverage({columns + 2 * kMargin, kRows});
    columns = std::min(columns, rendered.w - firstColumn);
    for (int y = 1; y < kRows - 1; ++y) {
        const int row = y - kBaselineRow + ascent;
        if (row < 0 || row >= rendered.h) continue;
        std::copy_n(RowOf<std::uint8_t>(rendered, row) + firstColumn, columns, &coverage.At(kMargin, y));
    }
    return coverage;
}

GrayBitmap Encoded(const Bitmap<float>& distances) {
    GrayBitmap field(distances.size);
    std::ranges::transform(distances.pixels, field.pixels.begin(), [](float pixels) {
        const float outside = pixels / Glyph::kPixelsPerEm - kEmboldening;
        return static_cast<std::uint8_t>(Clamp01((Glyph::kFieldReach - outside) / Glyph::kFieldDepth) * 255 +
                                         0.5f);
    });
    return field;
}

Glyph MakeGlyph(TTF_Font* font, char32_t character) {
    int left = 0, right = 0, bottom = 0, top = 0, advance = 0;
    TTF_GlyphMetrics32(font, character, &left, &right, &bottom, &top, &advance);
    Glyph glyph{.advance = static_cast<float>(advance) / Glyph::kPixelsPerEm + kTracking,
                .left = static_cast<float>(left - kMargin) / Glyph::kPixelsPerEm + kTracking / 2};
    if (right <= left || top <= bottom) return glyph;
    // A shaded rendering is one byte a pixel, and that byte is the coverage.
    const Surface rendered(TTF_RenderGlyph32_Shaded(font, character, {255, 255, 255, 255}, {0, 0, 0, 255}));
    if (!rendered) return glyph;
    const int ascent = std::max(TTF_FontAscent(font), top);
    glyph.field = Encoded(DistanceField(Framed(*rendered, ascent, std::max(left, 0), right - left)));
    return glyph;
}

// The font keeps its kerning in a table that only shaping reads, so a pair is measured as part of a
// text. The bars around it keep overhangs out of the measure.
float MeasureKerning(TTF_Font* font, char first, char second) {
    const auto width = [font](const std::string& text) {
        int pixels = 0;
        TTF_SizeUTF8(font, ('|' + text + '|').c_str(), &pixels, nullptr);
        return static_cast<float>(pixels);
    };
    return (width({first, second}) - width({first}) - width({second}) + width({})) / Glyph::kPixelsPerEm;
}

}  // namespace

struct Typeface::Fonts {
    FontLibrary library;
    Font latin = Open("Quicksand", "Bold");
    Font chinese = Open("WenQuanYi Micro Hei", "Regular");

    TTF_Font* For(char32_t character) const {
        if (TTF_GlyphIsProvided32(latin.get(), character)) return latin.get();
        if (!TTF_GlyphIsProvided32(chinese.get(), character)) {
            Log::Error("No font has the character U+{:04X}", static_cast<std::uint32_t>(character));
        }
        return chinese.get();
    }
};

Typeface::Typeface() : fonts(std::make_unique<Fonts>()), kernings(kKerned * kKerned) {}

Typeface::~Typeface() = default;

const Glyph& Typeface::GlyphOf(char32_t character) {
    const auto [entry, isNew] = glyphs.try_emplace(character);
    if (isNew) entry->second = MakeGlyph(fonts->For(character), character);
    return entry->second;
}

float Typeface::Kerning(char32_t first, char32_t second) {
    if (first >= kKerned || second >= kKerned) return 0;
    std::optional<float>& kerning = kernings[first * kKerned + second];
    if (!kerning) {
        kerning = MeasureKerning(fonts->latin.get(), static_cast<char>(first), static_cast<char>(second));
    }
    return *kerning;
}

}  // namespace coil
