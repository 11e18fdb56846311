#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "platform/ui/paint/Typeface.h"

namespace coil {

// Breaks a text into lines and finds the size at which it fits. It reuses its memory from text to text.
class TextLayout {
public:
    // In ems.
    static constexpr float kLineSpacing = 1.25f;

    struct Letter {
        char32_t character;
        const Glyph* glyph;
        // The pen's place in ems, were the whole text one line.
        float x;

        float End() const { return x + glyph->advance; }
    };
    // Without the blanks at its end.
    using Line = std::span<const Letter>;

    struct Request {
        std::string_view text;
        float size;
        // A side of 0 has no limit.
        Vec2 room;
        bool wraps = false;
        // In ems, kept free at both ends of a line.
        float margin = 0;
    };

    explicit TextLayout(Typeface& typeface) : typeface(typeface) {}

    void Set(const Request& request);
    float Size() const { return size; }
    std::span<const Line> Lines() const { return lines; }
    // In ems.
    static float WidthOf(Line line) { return line.empty() ? 0 : line.back().End() - line.front().x; }

private:
    void Spell(std::string_view text);
    void Break(float width);
    size_t EndOfLine(size_t first, float width) const;
    float LargestSize(const Request& request) const;

    Typeface& typeface;
    std::vector<Letter> letters;
    std::vector<Line> lines;
    float size = 0;
};

}  // namespace coil
