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

void main() {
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
