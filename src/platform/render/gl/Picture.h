#pragma once

#include <vector>

#include "platform/render/gl/Gl.h"

namespace coil::gl {

// Where a frame is put together: the world with anti-aliasing, and then the interface, which needs none.
// With software GL this is much faster than drawing straight to a window.
class Picture {
public:
    // Clears it, and directs drawing at it.
    void BeginWorld(glm::ivec2 newSize, Color background);
    void BeginInterface();
    // Copies it into the window, and fills the rest of that with `bars`.
    void Present(glm::ivec2 corner, Color bars) const;

    glm::ivec2 Size() const { return size; }
    // Row by row, from the bottom.
    std::vector<Color32> Read() const;

private:
    void Allocate();
    void CopyTo(GLuint source, GLuint target, glm::ivec2 corner) const;

    glm::ivec2 size{};
    Framebuffer world;
    Renderbuffer worldColor;
    Renderbuffer worldDepth;
    Framebuffer flat;
    Renderbuffer flatColor;
};

}  // namespace coil::gl
