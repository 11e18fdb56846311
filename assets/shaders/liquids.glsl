// Patterns that drift over the world's x and z. `spot` is relative to the camera.
#include "sky.glsl"

uniform vec3 cameraPosition;
uniform float seconds;

#ifdef WATER
uniform float screenHeight;
// Glints come in sizes that double as the camera climbs: the smaller size now, and the larger one's share.
uniform vec2 glintZoom;

vec2 Hash(vec2 cell) {
    vec2 h = fract(cell * vec2(0.3183, 0.3679) + cell.yx * vec2(0.7071, 0.5773));
    return fract((h + 0.37) * (h.yx + 3.1) * 43.7);
}

// One dash to a cell, which swells and dies away in its own time.
float Glints(vec2 p, vec2 blur) {
    float row = floor(p.y);
    p.x += seconds * 0.05 + row * 0.37;
    vec2 chance = Hash(vec2(floor(p.x), row));
    float life = clamp(1.6 - 4.0 * abs(fract(seconds * 0.16 + chance.x * 7.0) - 0.5), 0.0, 1.0);
    vec2 from = abs(fract(p) - 0.3 - 0.4 * chance);
    float edge = length(vec2(max(from.x - 0.22 * life, 0.0), from.y)) - 0.03;
    return life * clamp(0.5 - edge / blur.y, 0.0, 1.0);
}

vec3 Patterned(vec3 base, vec3 mark) {
    vec2 p = (spot.xz + cameraPosition.xz) / (spot.w * glintZoom.x);
    vec2 blur = fwidth(spot.xz) / (spot.w * glintZoom.x) + 0.01;
    float glint = mix(Glints(p, blur), Glints(p * 0.5, blur * 0.5), glintZoom.y);
    // Measured in heights of the camera, the sea has become sky well short of the horizon.
    float distance = length(spot.xz) / max(abs(spot.y), 1.0);
    float haze = clamp(distance * 0.3 - 0.08, 0.0, 1.0);
    haze *= 2.0 - haze;
    vec3 sea = mix(base, SkyAt(2.0 * gl_FragCoord.y / screenHeight - 1.0), haze);
    return mix(sea, mark, glint * 0.75 * clamp(5.0 - distance, 0.0, 1.0));
}
#else
// Dark plates that churn slowly, with bright veins between them.
vec3 Patterned(vec3 base, vec3 mark) {
    vec2 p = (spot.xz + cameraPosition.xz) * (3.0 / spot.w);
    p += 0.7 * sin(p.yx * 0.83 + seconds * vec2(0.5, 0.4));
    float flow = sin(p.x + seconds * 0.3) + sin(p.y - seconds * 0.2) + 0.6 * sin(1.3 * (p.x - p.y));
    float vein = 1.0 - smoothstep(0.0, 0.75, abs(flow));
    return mix(base * (1.1 - 0.35 * smoothstep(0.8, 1.9, abs(flow))), mark, vein * vein);
}
#endif
