#pragma once

#include "platform/ui/paint/Atlas.h"
#include "platform/ui/paint/QuadBatch.h"

namespace coil {

// Turns images into quads.
class ImagePainter {
public:
    ImagePainter(Atlas& atlas, QuadBatch& batch) : atlas(atlas), batch(batch) {}

    // `density` is in pixels per unit of the box's area.
    void Paint(const Image& image, const Box& box, float density, float mostPixels);

private:
    // A picture as it is laid over an area. Without a corner it is simply stretched.
    struct Shape {
        Area area;
        float corner;
        Area place;
    };

    void AddSector(const Shape& shape, const Box& box, Color color, float share);
    void Add(const Shape& shape);

    Atlas& atlas;
    QuadBatch& batch;
};

}  // namespace coil
