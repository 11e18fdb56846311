/*
 * Draws a text as strips of quads that sample glyph fields in the atlas. `Paint` has the layout
 * choose size and lines, begins a shape with the matching ink, then handles one line at a time:
 * `PlaceCells` fills `cells` with where each field lies, and `AddStrips` cuts them into quads.
 * `PlaceCells` reads the layout's size, so `layout.Set` must come first.
 */
#include "platform/ui/paint/TextPainter.h"

#include "platform/ui/Graphics.h"

namespace coil {
namespace {

// In ems. Capitals, digits and ideographs all have their middle at about this height.
constexpr float kMiddleHeight = 0.35f;
constexpr float kOutlineWidth = 0.115f;
// Tinier text is blurred no further, or the blur would reach the rim of its field and show as a box.
constexpr float kLeastPixelsPerEm = 0.5f / (Glyph::kFieldReach - kOutlineWidth);

float ShareOf(Text::Align align) {
    return align == Text::Align::Left ? 0 : align == Text::Align::Center ? 0.5f : 1;
}

QuadBatch::Ink InkOf(const Text& text, float alpha, float pixelsPerEm) {
    const float pixels = std::max(pixelsPerEm, kLeastPixelsPerEm);
    // A field value v stands for kFieldReach - v * kFieldDepth ems outside the glyph. Scaled by
    // the first number and shifted by the second, it gives 0.5 on the glyph's edge and changes by
    // one per pixel. The third shifts that edge outward by the outline's width.
    const float fillOffset = 0.5f - Glyph::kFieldReach * pixels;
    return {text.color.WithAlpha(alpha),
            text.outline.WithAlpha(text.outline.a * alpha),
            {Glyph::kFieldDepth * pixels, fillOffset, fillOffset + kOutlineWidth * pixels}};
}

}  // namespace

void TextPainter::Paint(const Text& text, const Box& box, Vec2 room, float density) {
    const float alpha = text.color.a * box.alpha;
    if (text.GetText().empty() || !(alpha > 0) || !(text.size > 0)) return;
    const float margin = text.outline.a > 0 ? kOutlineWidth : 0;
    layout.Set({text.GetText(), text.size, room, text.wraps, margin});
    const float size = layout.Size();
    batch.BeginShape(box, InkOf(text, alpha, size * density));

    const float share = ShareOf(text.align);
    const Vec2 anchor = box.area.At({share, 0.5f});
    // In ems from the box's middle, with y upward. One line has its baseline at -0.35; three have
    // theirs at 0.9, -0.35 and -1.6, which centres the block.
    float baseline =
        TextLayout::kLineSpacing * static_cast<float>(layout.Lines().size() - 1) / 2 - kMiddleHeight;
    for (const TextLayout::Line line : layout.Lines()) {
        // The outline's margin counts as part of the line: the letters start at `margin` when
        // aligned left, and end `margin` short of the anchor when aligned right.
        const float start = margin - share * (TextLayout::WidthOf(line) + 2 * margin);
        PlaceCells(line, anchor + Vec2(start, baseline) * size);
        AddStrips();
        baseline -= TextLayout::kLineSpacing;
    }
}

void TextPainter::PlaceCells(TextLayout::Line line, Vec2 pen) {
    cells.clear();
    for (const TextLayout::Letter& letter : line) {
        const Glyph& glyph = *letter.glyph;
        if (glyph.field.pixels.empty()) continue;
        // `letter.x` runs on through the whole text, so the start of the line is taken off.
        const float left = letter.x - line.front().x + glyph.left;
        const Area area{pen + Vec2(left, Glyph::kBottom) * layout.Size(),
                        pen + Vec2(left + glyph.Width(), Glyph::kTop) * layout.Size()};
        cells.push_back({area, atlas.PlaceOf(glyph)});
    }
}

void TextPainter::AddStrips() {
    // `x` is how far the line has been covered, and it never moves back, so strips cannot overlap.
    // Cells at 0 to 10 and 8 to 20 give the first alone up to 8, both up to 10, then the second
    // alone.
    float x = Area::Everywhere().min.x;
    const auto advanceTo = [&](float right, const Cell& first, const Cell& second) {
        AddStrip(std::max({x, first.area.min.x, second.area.min.x}), right, first, second);
        x = std::max(x, right);
    };
    for (size_t i = 0; i < cells.size(); ++i) {
        const Cell& cell = cells[i];
        if (i + 1 == cells.size()) return advanceTo(cell.area.max.x, cell, cell);
        const Cell& next = cells[i + 1];
        advanceTo(std::min(cell.area.max.x, next.area.min.x), cell, cell);

        // Over a narrow glyph three fields meet. The outer two are all but empty there, and share the way.
        float end = std::min(cell.area.max.x, next.area.max.x);
        // With cells at 0 to 10, 8 to 14 and 9 to 20, the first pair ends at 9.5 and the second
        // pair takes over from there.
        if (i + 2 < cells.size()) end = std::min(end, (end + cells[i + 2].area.min.x) / 2);
        advanceTo(end, cell, next);
    }
}

void TextPainter::AddStrip(float left, float right, const Cell& first, const Cell& second) {
    const auto slice = [left, right](const Cell& cell) {
        // A strip from 12 to 15 in a cell from 10 to 20 reads shares 0.2 to 0.5 of its place. The
        // cells of a line have the same height, so the first one's serves for both.
        const Vec2 shares = (Vec2(left, right) - cell.area.min.x) / cell.area.Size().x;
        return Area{cell.place.At({shares[0], 0}), cell.place.At({shares[1], 1})};
    };
    batch.Add({{left, first.area.min.y}, {right, first.area.max.y}}, slice(first), slice(second));
}

}  // namespace coil
