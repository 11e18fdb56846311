// Patterns that stay put on a surface. Each is laid out on a skin, in repeats along it and around it.
#include "star.glsl"

const float kTurn = 6.2831853;

// Half the mesh's size on each axis.
uniform vec3 meshExtent;

struct Skin {
    // Over the surface, and straight along the axis.
    float along;
    float level;
    // The share of a turn, and the whole number of repeats in one at the widest.
    float turn;
    float girth;
    // The latitude that one repeat spans; 0 on a tube.
    float curvature;
    // A pixel's width.
    float blur;
};

#ifdef TUBE
// The pattern keeps its shape as the tube thickens, and has its stated size at a radius of a half.
Skin SkinHere() {
    float girth = max(floor(0.5 * kTurn / spot.w + 0.5), 2.0);
    vec2 change = fwidth(spot.xy) * girth;
    return Skin(spot.x * girth, spot.x * girth, spot.y, girth, 0.0, 0.8 * max(change.x, change.y));
}
#else
// Wrapped like a globe, with its poles on y for a tall mesh such as an egg, and on z for a head.
Skin SkinHere() {
    bool tall = meshExtent.y > 1.1 * meshExtent.z;
    vec3 p = tall ? spot.xzy : spot.xyz;
    float radius = max(meshExtent.x, 0.001);
    float girth = max(floor(radius * kTurn / spot.w + 0.5), 3.0);
    float curvature = kTurn / girth;
    float latitude = atan(p.z, length(p.xy));
    float blur = 0.6 * length(fwidth(p)) / spot.w;
    return Skin(-latitude / curvature, -p.z / spot.w, atan(p.x, p.y + 1e-6) / kTurn, girth, curvature, blur);
}
#endif

float Inside(float distance, float blur) {
    return clamp(0.5 - distance / max(blur, 1e-5), 0.0, 1.0);
}

// From 0 at whole numbers to a half between them.
float Fold(float x) {
    return abs(fract(x + 0.5) - 0.5);
}

// The place in a cell, from its middle, and the cell's row. Rows are staggered, and shorter near a pole.
vec3 Cell(Skin skin) {
    float row = floor(skin.along + 0.5);
    float count = max(floor(skin.girth * cos(row * skin.curvature) + 0.5), 1.0);
    float across = fract(skin.turn * count + 0.5 * row + 0.5) - 0.5;
    float width = skin.girth * cos(skin.along * skin.curvature) / count;
    // A cap at the pole is too small to hold a cell.
    if (abs(row * skin.curvature) > 1.35) return vec3(1.0, 1.0, row);
    return vec3(across * width, row - skin.along, row);
}

vec3 Patterned(vec3 base, vec3 mark) {
#if defined(CHECKER) && defined(MATTE) && !defined(TUBE)
    // On the ground, squares lie in x and z. Distant squares blend into their mean.
    vec2 wave = 0.5 - abs(fract(spot.xz * 0.5 + 0.25) * 2.0 - 1.0);
    vec2 side = clamp(2.0 * wave / max(fwidth(spot.xz), 1e-5), -1.0, 1.0);
    return mix(base, mark, 0.5 - 0.5 * side.x * side.y);
#else
    Skin skin = SkinHere();
    float around = skin.turn * skin.girth;
#if defined(CHECKER)
    vec2 side = clamp(2.0 * (vec2(Fold(skin.along), Fold(around)) - 0.25) / max(skin.blur, 1e-5), -1.0, 1.0);
    return mix(base, mark, 0.5 - 0.5 * side.x * side.y);
#elif defined(STRIPES)
    return mix(base, mark, Inside(Fold(skin.level) - 0.21, skin.blur));
#elif defined(SPOTS)
    vec3 cell = Cell(skin);
    return mix(base, mark, Inside(length(cell.xy) - 0.33 + 0.2 * fract(cell.z * 0.5), skin.blur));
#elif defined(DIAMONDS)
    float reach = Fold(around) + Fold(skin.along * 0.7);
    float diamond = Inside(reach - 0.44, 1.3 * skin.blur) - 0.75 * Inside(reach - 0.17, 1.3 * skin.blur);
    return mix(base, mark, diamond);
#elif defined(ZIGZAG)
    return mix(base, mark, Inside(Fold(skin.level + 0.9 * Fold(around)) - 0.2, 1.4 * skin.blur));
#elif defined(SCALES)
    // Each row of round scales lies over the next, and pales toward its edge.
    float row = floor(skin.along * 2.0);
    float down = skin.along - row * 0.5;
    float upper = length(vec2(Fold(around + 0.5 * row), down)) - 0.5;
    float lower = length(vec2(Fold(around + 0.5 * row + 0.5), down - 0.5)) - 0.5;
    vec2 edge = smoothstep(-0.3, -0.02, vec2(lower, upper));
    return mix(base, mark, mix(edge.x * edge.x, edge.y * edge.y, Inside(upper, skin.blur)));
#elif defined(STARS)
    return mix(base, mark, Inside(StarDistance(Cell(skin).xy, 0.42) - 0.015, skin.blur));
#elif defined(RAINBOW)
    // A head or an egg is short, and should still show every colour.
    float repeats = skin.curvature > 0.0 ? 2.0 * meshExtent.x / spot.w : 6.0;
    vec3 hue = clamp(0.66 + 0.5 * cos(kTurn * (skin.level / repeats - vec3(0.0, 0.33, 0.62))), 0.25, 1.0);
    return mix(base, mark, hue);
#endif
#endif
}
