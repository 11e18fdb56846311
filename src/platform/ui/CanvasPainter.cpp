#include "platform/ui/CanvasPainter.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Controls.h"
#include "platform/ui/paint/ImagePainter.h"
#include "platform/ui/paint/TextPainter.h"
#include "platform/ui/paint/WorldCanvasView.h"

namespace coil {
namespace {

// In widths of the screen. A sign in the world gets larger than this only as it passes under the camera,
// which is not worth holding up a frame for a sharper picture.
constexpr float kLargestSign = 0.65f;
constexpr float kAnySize = std::numeric_limits<float>::infinity();

// Things pop and pulse all the time. Counting their scale in powers of two keeps that from asking for
// a picture of every size on the way.
float Steadied(float scale) {
    return std::exp2(std::round(std::log2(scale)));
}

float ScaleOf(const Box& box) {
    return std::max(Length(box.toCanvas.axes[0]), Length(box.toCanvas.axes[1]));
}

// Switches a GL capability for as long as it lives.
class Switch {
public:
    Switch(GLenum capability, bool on) : capability(capability), wasOn(glIsEnabled(capability)) { Set(on); }
    ~Switch() { Set(wasOn); }

private:
    void Set(bool on) const { on ? glEnable(capability) : glDisable(capability); }

    GLenum capability;
    bool wasOn;
};

}  // namespace

class CanvasPainter::Parts {
public:
    void DrawWorld(const Mat4& viewProjection, const Camera& camera) {
        WorldCanvasView::Gather(viewProjection, camera, views);
        Build([this] {
            for (const WorldCanvasView& view : views) {
                Paint(view.canvas->Owner(), view.toClip, 1, view.density, kLargestSign * Screen::Size().x);
            }
        });
        Draw(true);
    }

    void Rehearse() {
        batch.Clear();
        batch.AddNothing();
        Draw(true);
    }

    void DrawScreen() {
        const Mat4 toClip = glm::ortho(0.0f, Canvas::Size().x, 0.0f, Canvas::Size().y);
        Build([&] {
            for (const Canvas* canvas : Canvas::InOrder()) {
                Paint(canvas->Owner(), toClip, Canvas::PixelsPerUnit(), 1, kAnySize);
            }
        });
        Draw(false);
    }

private:
    template <class PaintAll>
    void Build(PaintAll paintAll) {
        batch.Clear();
        paintAll();
        if (!atlas.IsFull()) return;
        atlas.Clear();
        batch.Clear();
        paintAll();
    }

    // A canvas unit is `pixelsPerUnit` times `zoom` pixels, of which only the zoom changes from frame to
    // frame.
    void Paint(const Object& canvas, const Mat4& toClip, float pixelsPerUnit, float zoom, float mostPixels) {
        batch.BeginCanvas(toClip);
        const Widget root(canvas);
        VisitCanvas(root, Box::OfRoot(root), [&](const Widget& widget, Box& box) {
            if (!(box.alpha > 0) || box.toCanvas.IsFlat() || box.clip.IsEmpty()) return false;
            if (widget.button) {
                box.toCanvas =
                    box.toCanvas * Affine::About(box.area.Middle(), glm::mat2(widget.button->Squash()));
            }
            const float scale = ScaleOf(box) * zoom;
            if (widget.image) images.Paint(*widget.image, box, pixelsPerUnit * Steadied(scale), mostPixels);
            if (widget.text) {
                texts.Paint(*widget.text, box, widget.rect ? box.area.Size() : Vec2{}, pixelsPerUnit * scale);
            }
            return true;
        });
    }

    void Draw(bool inWorld) {
        if (batch.IsEmpty()) return;
        const Switch blending(GL_BLEND, true), culling(GL_CULL_FACE, false),
            depthTest(GL_DEPTH_TEST, inWorld);
        // A canvas that lies on the ground wins against it.
        const Switch lifting(GL_POLYGON_OFFSET_FILL, inWorld);
        glPolygonOffset(-1, -2);
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        glDepthMask(GL_FALSE);
        batch.Draw();
        glDepthMask(GL_TRUE);
    }

    Atlas atlas;
    QuadBatch batch{atlas};
    ImagePainter images{atlas, batch};
    TextPainter texts{atlas, batch};
    std::vector<WorldCanvasView> views;
};

CanvasPainter::CanvasPainter() : parts(std::make_unique<Parts>()) {}

CanvasPainter::~CanvasPainter() = default;

void CanvasPainter::DrawWorld(const Mat4& viewProjection, const Camera& camera) {
    parts->DrawWorld(viewProjection, camera);
}

void CanvasPainter::Rehearse() {
    parts->Rehearse();
}

void CanvasPainter::DrawScreen() {
    parts->DrawScreen();
}

}  // namespace coil
