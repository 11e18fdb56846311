uniform vec3 toSun;
uniform vec4 sunColor;
uniform vec4 ambientColor;
uniform vec3 toCamera;
// The normal that catches the highlight. It turns with the camera, so every toy shines at its upper left.
uniform vec3 shineNormal;

// The sun wraps well round into the shade, which is brighter under the sky than over the ground.
// A fill light from the camera keeps small upright things from looking dull.
vec3 Received(vec3 normal) {
    float sunlit = clamp(dot(normal, toSun) * 0.72 + 0.28, 0.0, 1.0);
    float filled = 0.3 * max(dot(normal, toCamera), 0.0);
    return mix(ambientColor.rgb * (0.9 + 0.1 * normal.y), sunColor.rgb, sunlit + filled * (1.0 - sunlit));
}

// A level top face shows its colour exactly as it was painted.
vec3 Shade(vec3 normal) {
    return min(Received(normal) / max(Received(vec3(0.0, 1.0, 0.0)), 0.05), 1.1);
}

// How much white lies over the surface: a highlight in a soft sheen, and a rim.
float Shine(vec3 normal, float aligned, float gloss) {
    float sheen = clamp(aligned * 3.0 - 2.0, 0.0, 1.0);
    float highlight = smoothstep(0.95, 0.985, aligned);
    float rim = clamp(1.0 - 2.0 * dot(normal, toCamera), 0.0, 1.0) * (0.6 + 0.4 * normal.y);
    return gloss * (0.2 * sheen * sheen + 0.65 * highlight) + rim * rim * (0.14 + 0.2 * gloss);
}
