centroid in vec4 plain;
out vec4 pixel;

#ifdef PATTERNED
in vec3 marked;
in vec4 spot;
#if defined(WATER) || defined(LAVA)
#include "liquids.glsl"
#else
#include "patterns.glsl"
#endif
#endif

#ifdef SHINY
#include "lighting.glsl"
in vec4 normalAndGloss;
#ifdef TUBE
in float shineReach;
#endif
#endif

#ifdef GIVES_WAY
in vec3 fromCamera;
// The middle of the ball that must stay in sight, from the camera, and its radius.
uniform vec4 sight;

// Inside the cone from the camera to the ball, and in front of it, three pixels in four are left out.
bool GivesWay() {
    float toSight = length(sight.xyz);
    float along = dot(fromCamera, sight.xyz) / max(toSight, 1e-6);
    if (sight.w <= 0.0 || along <= 0.0 || along > toSight - sight.w) return false;
    float reach = sight.w * along / toSight;
    float aside = length(fromCamera - sight.xyz * (along / toSight));
    vec2 cell = mod(floor(gl_FragCoord.xy), 2.0);
    float threshold = (cell.x * 2.0 + cell.y + 0.5) / 4.0;
    return (1.0 - smoothstep(reach, reach * 1.3, aside)) * 0.75 > threshold;
}
#endif

void main() {
#ifdef GIVES_WAY
    if (GivesWay()) discard;
#endif
    pixel = plain;
#ifdef PATTERNED
    pixel.rgb = Patterned(plain.rgb, marked);
#endif
#ifdef SHINY
    vec3 normal = normalize(normalAndGloss.xyz);
    float aligned = dot(normal, shineNormal);
#ifdef TUBE
    // Drawn out into a stripe, the highlight has to be narrower.
    aligned = aligned * shineReach * 1.6 - 0.61;
#endif
    pixel.rgb = mix(pixel.rgb, vec3(1.0), Shine(normal, aligned, normalAndGloss.w));
#endif
}
