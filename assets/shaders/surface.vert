// Meshes, figures (FIGURE) and tubes (TUBE). All that can be is worked out here, not for each pixel.
#include "lighting.glsl"

layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec4 paint;
#ifdef FIGURE
#include "figure.glsl"
#endif
#ifdef TUBE
layout(location = 3) in vec3 tangent;
layout(location = 4) in vec2 skin;
#endif

// The rows of the matrix that takes the object to the world, relative to the camera's position.
layout(location = 5) in vec4 rowX;
layout(location = 6) in vec4 rowY;
layout(location = 7) in vec4 rowZ;
layout(location = 8) in vec4 color;
layout(location = 9) in vec4 emissionAndGloss;
layout(location = 10) in vec4 patternColorAndSize;

uniform mat4 viewProjection;
uniform vec3 meshCenter;
uniform float lit;
uniform float paintCovers;

// Read inside the triangle: past the edge of a sliver, a colour would run wild and leave a speck.
centroid out vec4 plain;
#ifdef PATTERNED
out vec3 marked;
// A place in the pattern's space, and the size of a repeat.
out vec4 spot;
#endif
#ifdef SHINY
out vec4 normalAndGloss;
#ifdef TUBE
out float shineReach;
#endif
#endif
#ifdef GIVES_WAY
out vec3 fromCamera;
#endif

vec3 Finished(vec3 surface, vec3 light) {
    return mix(surface * paint.rgb, mix(surface, paint.rgb, paint.a), paintCovers) * light + emissionAndGloss.rgb;
}

void main() {
    vec3 point = position;
    vec3 facing = normal;
#ifdef FIGURE
    SwingLimb(point, facing);
#endif
    vec3 world = vec4(point, 1.0) * mat3x4(rowX, rowY, rowZ);
    vec3 squaredScale = rowX.xyz * rowX.xyz + rowY.xyz * rowY.xyz + rowZ.xyz * rowZ.xyz;
    facing = normalize((facing / max(squaredScale, 1e-12)) * mat3(rowX.xyz, rowY.xyz, rowZ.xyz));
    gl_Position = viewProjection * vec4(world, 1.0);
#ifdef GIVES_WAY
    fromCamera = world;
#endif

    vec3 light = mix(vec3(1.0), Shade(facing), lit);
    float alpha = color.a * mix(paint.a, 1.0, paintCovers);
#ifdef RAINBOW
    // The pattern brings its own colours, and picks each channel between these two.
    plain = vec4(Finished(vec3(0.0), light), alpha);
    marked = Finished(vec3(1.0), light);
#else
    plain = vec4(Finished(color.rgb, light), alpha);
#ifdef PATTERNED
    marked = Finished(patternColorAndSize.rgb, light);
#endif
#endif

#if defined(WATER) || defined(LAVA)
    spot = vec4(world, patternColorAndSize.w);
#elif defined(PATTERNED) && defined(TUBE)
    spot = vec4(skin, 0.0, patternColorAndSize.w);
#elif defined(CHECKER) && defined(MATTE)
    spot = vec4(position / patternColorAndSize.w, 1.0);
#elif defined(PATTERNED)
    spot = vec4(position - meshCenter, patternColorAndSize.w);
#endif

#ifdef SHINY
    normalAndGloss = vec4(facing, emissionAndGloss.w);
#ifdef TUBE
    // A tube has no normal that points along it. Making up for that keeps its highlight unbroken.
    float lost = dot(tangent, shineNormal);
    shineReach = inversesqrt(max(1.0 - lost * lost, 0.1));
#endif
#elif defined(TINY)
    plain.rgb = mix(plain.rgb, vec3(1.0), lit * Shine(facing, dot(facing, shineNormal), emissionAndGloss.w));
#endif
}
