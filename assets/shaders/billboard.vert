// Shadows and particles, whose corners arrive relative to the camera's position.
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 cornerAndShape;
layout(location = 2) in vec4 color;

uniform mat4 viewProjection;

out vec3 place;
out vec4 tint;

void main() {
    place = cornerAndShape;
    tint = color;
    gl_Position = viewProjection * vec4(position, 1.0);
}
