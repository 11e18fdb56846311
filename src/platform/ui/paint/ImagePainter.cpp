#include "platform/ui/paint/ImagePainter.h"

#include <array>

#include "platform/ui/Graphics.h"

namespace coil {
namespace {

// A frame filled from the left. While it is too short for its two round ends, it is a growing dot.
void Shorten(Area& area, float& corner, float share) {
    const float width = area.Size().x * share;
    const float lack = std::max(0.0f, corner - width / 2);
    area = {area.min + Vec2(0, lack), {area.min.x + width, area.max.y - lack}};
    corner -= lack;
}

// Of a clock's hand after this share of a turn: the direction in which its tip is moving.
Vec2 Onward(float share) {
    return {std::cos(2 * kPi * share), -std::sin(2 * kPi * share)};
}

}  // namespace

void ImagePainter::Paint(const Image& image, const Box& box, float density, float mostPixels) {
    const Color color = image.color.WithAlpha(image.color.a * box.alpha);
    if (image.sprite.name.empty() || !(color.a > 0) || !(image.fillAmount > 0) || box.area.IsEmpty()) return;

    const Vec2 size = box.area.Size();
    const float corner = std::min({image.corner, size.x / 2, size.y / 2});
    const float pictureSize = corner > 0 ? 2 * corner : std::max(size.x, size.y);
    Shape shape{box.area, corner, atlas.PlaceOf(image.sprite, std::min(pictureSize * density, mostPixels))};
    if (atlas.IsFull()) return;

    const float share = image.fillAmount;
    if (share < 1 && image.fill == Image::Fill::Clockwise) return AddSector(shape, box, color, share);
    batch.BeginShape(box, {color});
    if (share < 1 && corner > 0) {
        Shorten(shape.area, shape.corner, share);
    } else if (share < 1) {
        batch.AddCut({box.area.At({share, 0}), {-1, 0}});
    }
    Add(shape);
}

// Cuts leave only convex shapes, so each half of the dial is drawn by itself.
void ImagePainter::AddSector(const Shape& shape, const Box& box, Color color, float share) {
    for (float from = 0; from < share; from += 0.5f) {
        batch.BeginShape(box, {color});
        batch.AddCut({shape.area.Middle(), Onward(from)});
        batch.AddCut({shape.area.Middle(), -Onward(std::min(share, from + 0.5f))});
        Add(shape);
    }
}

// The quads reach one texel into the picture's clear border, which smooths the edges of the area.
void ImagePainter::Add(const Shape& shape) {
    const Vec2 texel = glm::sign(shape.place.Size());
    const Area place{shape.place.min - texel, shape.place.max + texel};
    const Vec2 rim =
        (shape.corner > 0 ? Vec2(2 * shape.corner) : shape.area.Size()) / glm::abs(shape.place.Size());
    const Area outer{shape.area.min - rim, shape.area.max + rim};
    if (shape.corner <= 0) return batch.Add(outer, place, place);

    const Vec2 innerMin = shape.area.min + shape.corner;
    const std::array stops{outer.min, innerMin, glm::max(innerMin, shape.area.max - shape.corner), outer.max};
    const std::array texels{place.min, place.Middle(), place.Middle(), place.max};
    const auto cell = [](const std::array<Vec2, 4>& lines, int x, int y) {
        return Area{{lines[x].x, lines[y].y}, {lines[x + 1].x, lines[y + 1].y}};
    };
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) batch.Add(cell(stops, x, y), cell(texels, x, y), cell(texels, x, y));
    }
}

}  // namespace coil
