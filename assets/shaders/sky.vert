#include "sky.glsl"

out vec3 color;

// One triangle that covers the screen, behind everything.
void main() {
    vec2 corner = vec2(gl_VertexID == 2 ? 3.0 : -1.0, gl_VertexID == 1 ? 3.0 : -1.0);
    color = SkyAt(corner.y);
    gl_Position = vec4(corner, 1.0, 1.0);
}
