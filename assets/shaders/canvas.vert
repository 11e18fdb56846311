uniform float atlasSide;

layout(location = 0) in vec4 position;
layout(location = 1) in vec4 texels;
layout(location = 2) in vec4 color;
layout(location = 3) in vec4 outline;
layout(location = 4) in vec3 edges;

out vec4 vUvs;
flat out vec4 vColor;
flat out vec4 vOutline;
flat out vec3 vEdges;

vec4 premultiplied(vec4 c) {
    return vec4(c.rgb * c.a, c.a);
}

void main() {
    gl_Position = position;
    vUvs = texels / atlasSide;
    vColor = premultiplied(color);
    vOutline = premultiplied(outline);
    vEdges = edges;
}
