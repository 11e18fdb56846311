#pragma once

#include <vector>

#include "platform/ui/paint/Atlas.h"
#include "platform/ui/paint/QuadBatch.h"
#include "platform/ui/paint/TextLayout.h"

namespace coil {

// Turns texts into quads. A line is cut into upright strips that do not overlap, each showing the one
// or two glyphs that reach into it, so that every pixel is drawn once.
class TextPainter {
public:
    TextPainter(Atlas& atlas, QuadBatch& batch) : atlas(atlas), batch(batch) {}

    // `room` is what it must fit into; `density` is in pixels per unit of the box's area.
    void Paint(const Text& text, const Box& box, Vec2 room, float density);

private:
    // A glyph's field, as it lies on the canvas and in the atlas.
    struct Cell {
        Area area;
        Area place;
    };

    void PlaceCells(TextLayout::Line line, Vec2 pen);
    void AddStrips();
    void AddStrip(float left, float right, const Cell& first, const Cell& second);

    Atlas& atlas;
    QuadBatch& batch;
    Typeface typeface;
    TextLayout layout{typeface};
    std::vector<Cell> cells;
};

}  // namespace coil
