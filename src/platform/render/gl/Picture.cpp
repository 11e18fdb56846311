/*
 * Keeps two offscreen framebuffers, a multisampled one with depth for the world and a plain one
 * for the interface. A frame goes through BeginWorld, BeginInterface and then Present or Read, in
 * that order: the world is resolved into the plain picture, the interface is drawn over it, and
 * the result is copied to the window or to memory.
 */
#include "platform/render/gl/Picture.h"

#include "platform/core/Error.h"

namespace coil::gl {
namespace {

constexpr int kSamples = 4;
constexpr GLuint kWindow = 0;

void Attach(GLenum attachment, const Renderbuffer& buffer, GLenum format, int samples, glm::ivec2 size) {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
}

// The scissor test also limits clears, so a rectangle left over from earlier drawing would leave
// part of the old picture standing.
void Clear(GLuint framebuffer, Color color) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glDisable(GL_SCISSOR_TEST);
    glClearColor(color.r, color.g, color.b, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

}  // namespace

void Picture::BeginWorld(glm::ivec2 newSize, Color background) {
    // The size starts at zero, so the first frame with a real size allocates, and later ones only
    // when the size changes.
    if (std::exchange(size, newSize) != newSize) Allocate();
    Clear(world, background);
    glViewport(0, 0, size.x, size.y);
}

void Picture::BeginInterface() {
    CopyTo(world, flat, {});
    // The copy leaves the world bound for reading and the plain picture for drawing; this binds
    // the latter for both.
    glBindFramebuffer(GL_FRAMEBUFFER, flat);
}

void Picture::Present(glm::ivec2 corner, Color bars) const {
    Clear(kWindow, bars);
    CopyTo(flat, kWindow, corner);
}

std::vector<Color32> Picture::Read() const {
    // Pixels are four bytes, so rows always meet GL's default pack alignment of four and have no
    // padding.
    std::vector<Color32> pixels(static_cast<size_t>(size.x) * size.y);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, flat);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    return pixels;
}

void Picture::Allocate() {
    glBindFramebuffer(GL_FRAMEBUFFER, flat);
    Attach(GL_COLOR_ATTACHMENT0, flatColor, GL_RGB8, 0, size);
    glBindFramebuffer(GL_FRAMEBUFFER, world);
    Attach(GL_COLOR_ATTACHMENT0, worldColor, GL_RGB8, kSamples, size);
    Attach(GL_DEPTH_ATTACHMENT, worldDepth, GL_DEPTH_COMPONENT24, kSamples, size);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        throw Error("Cannot draw a picture of {}x{} pixels", size.x, size.y);
    }
}

void Picture::CopyTo(GLuint source, GLuint target, glm::ivec2 corner) const {
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, source);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, target);
    // Resolving samples requires identical rectangles and matching formats. That is why the world
    // is copied with a zero corner between RGB8 buffers, and only the plain picture is placed at
    // an offset.
    glBlitFramebuffer(0, 0, size.x, size.y, corner.x, corner.y, corner.x + size.x, corner.y + size.y,
                      GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

}  // namespace coil::gl
