#pragma once

#include "platform/render/TubeShape.h"
#include "platform/render/draw/Billboards.h"

namespace coil {

// Draws the soft shadows of blobs and tubes.
class ShadowPainter {
public:
    void AddTube(const View& view, const TubeShape& tube);
    // Draws those tubes' shadows, and every blob that the camera sees.
    void Draw(const View& view);
    void Rehearse() { billboards.Rehearse(); }

private:
    void AddBlob(const View& view, const BlobShadow& blob);

    Billboards billboards{"shadow.frag"};
};

}  // namespace coil
