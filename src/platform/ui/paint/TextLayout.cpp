/*
 * Lays a text out in ems, so that trying another size changes nothing but the width a line may
 * have. `Spell` places the letters as one endless line, `Break` cuts that into lines, and
 * `LargestSize` tells how big those lines can be drawn in the room. The lines are spans into
 * `letters`, so they hold until the next `Set`.
 */
#include "platform/ui/paint/TextLayout.h"

#include <bit>
#include <limits>

namespace coil {
namespace {

constexpr float kEndless = std::numeric_limits<float>::infinity();
// A wrapping text that does not fit is tried again this much smaller, so many times at most.
constexpr float kShrinkStep = 0.95f;
constexpr int kMostShrinkSteps = 40;

// A pair with a character from here up may be parted without a blank between.
constexpr char32_t kFirstIdeograph = 0x2e80;
constexpr std::u32string_view kNeverFirst = U"，。！？：；、）」』》,.!?:;)%";
constexpr std::u32string_view kNeverLast = U"（「『《(";

// Takes one character off the front of UTF-8 text. A broken one reads as a question mark.
char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    const size_t length = std::countl_one(lead);
    text.remove_prefix(1);
    if (length == 0) return lead;
    // One leading bit marks a stray continuation byte. Just the lead byte is dropped here, and the
    // bytes after it are read afresh.
    if (length == 1 || length > 4 || text.size() < length - 1) return U'?';
    // The bytes E4 BD A0 have three leading ones: 4, then 0x13d, then 0x4f60.
    char32_t character = lead & (0xff >> length);
    for (const char next : text.substr(0, length - 1)) character = character << 6 | (next & 0x3f);
    text.remove_prefix(length - 1);
    return character;
}

bool IsBlank(char32_t character) {
    return character <= U' ';
}

bool MayBreakBetween(char32_t before, char32_t after) {
    // A run of blanks stays with the line before it, where `Trimmed` takes it off.
    if (IsBlank(after)) return false;
    if (IsBlank(before)) return true;
    return std::max(before, after) >= kFirstIdeograph && kNeverLast.find(before) == kNeverLast.npos &&
           kNeverFirst.find(after) == kNeverFirst.npos;
}

TextLayout::Line Trimmed(TextLayout::Line line) {
    while (!line.empty() && IsBlank(line.back().character)) line = line.first(line.size() - 1);
    return line;
}

}  // namespace

void TextLayout::Set(const Request& request) {
    Spell(request.text);
    const bool wraps = request.wraps && request.room.x > 0;
    float tried = request.size;
    size = 0;
    for (int step = 0; step < kMostShrinkSteps; ++step, tried *= kShrinkStep) {
        Break(wraps ? request.room.x / tried - 2 * request.margin : kEndless);
        size = std::min(tried, LargestSize(request));
        // Stops once these lines fit at more than the next size to be tried. With a room 100 wide
        // and no margin, size 20 allows 5 ems a line and size 19 about 5.26. If no step passes,
        // the last fitting size stays.
        if (!wraps || size > tried * kShrinkStep) return;
    }
}

void TextLayout::Spell(std::string_view text) {
    letters.clear();
    while (!text.empty()) {
        const char32_t character = TakeCharacter(text);
        // Control characters are drawn as spaces, but the letter keeps the real one, so that
        // `EndOfLine` still finds line feeds.
        const char32_t drawn = std::max(character, U' ');
        const float x =
            letters.empty()
                ? 0
                : letters.back().End() + typeface.Kerning(std::max(letters.back().character, U' '), drawn);
        letters.push_back({character, &typeface.GlyphOf(drawn), x});
    }
}

void TextLayout::Break(float width) {
    lines.clear();
    for (size_t first = 0; first < letters.size();) {
        // The end lies past `first` in each case, so the loop moves on. An empty line between two
        // line feeds is kept and takes up height.
        const size_t end = EndOfLine(first, width);
        lines.push_back(Trimmed(Line(letters).subspan(first, end - first)));
        first = end;
    }
}

// A word that is too long for a line is never cut: the text shrinks instead.
size_t TextLayout::EndOfLine(size_t first, float width) const {
    size_t lastBreak = first;
    for (size_t i = first; i < letters.size(); ++i) {
        const Letter& letter = letters[i];
        if (letter.character == U'\n') return i + 1;
        if (i > first && MayBreakBetween(letters[i - 1].character, letter.character)) lastBreak = i;
        // Blanks may hang over, as they are trimmed later. With letters 1 em wide and a width of
        // 5, "ab cde" overflows at the e and breaks before the c.
        const bool overflows = !IsBlank(letter.character) && letter.End() - letters[first].x > width;
        if (overflows && lastBreak > first) return lastBreak;
    }
    return letters.size();
}

float TextLayout::LargestSize(const Request& request) const {
    // The first line is 1 em high and each further one adds the spacing, so three lines take 3.5
    // ems and fit a room 70 high at size 20.
    Vec2 extent{0, 1 + kLineSpacing * (static_cast<float>(lines.size()) - 1)};
    for (const Line line : lines) extent.x = std::max(extent.x, WidthOf(line) + 2 * request.margin);
    float largest = kEndless;
    for (int axis = 0; axis < 2; ++axis) {
        if (request.room[axis] > 0 && extent[axis] > 0) {
            largest = std::min(largest, request.room[axis] / extent[axis]);
        }
    }
    return largest;
}

}  // namespace coil
