#include "star.glsl"

// In the order of `ParticleStyle::Shape`.
const int kBall = 0, kGlow = 1, kStar = 2, kConfetti = 3;

in vec3 place;
in vec4 tint;
out vec4 pixel;

void main() {
    int shape = int(place.z + 0.5);
    vec2 p = place.xy;
    float radius = length(p);
    float edge = shape == kStar       ? StarDistance(p, 0.88) - 0.04
                 : shape == kConfetti ? max(abs(p.x), abs(p.y)) - 0.85
                 : shape <= kGlow     ? radius - 0.95
                                      : abs(radius - 0.87) - 0.08;
    float cover = tint.a * clamp(0.5 - edge / max(0.7 * length(fwidth(p)), 1e-4), 0.0, 1.0);
    vec3 color = tint.rgb;
    float hides = 1.0;
    if (shape == kBall) {
        float fromShine = distance(p, vec2(-0.3, 0.4));
        color = mix(color * (1.06 - 0.16 * fromShine), vec3(1.0), 0.45 * (1.0 - smoothstep(0.0, 0.55, fromShine)));
    } else if (shape == kGlow) {
        // Partly added to what lies behind: light alone would not show on a bright ground.
        float glow = 1.0 - smoothstep(0.0, 1.0, radius);
        cover = tint.a * glow;
        color = mix(color, vec3(1.0), 0.5 * glow * glow * glow);
        hides = 0.7;
    }
    pixel = vec4(color, hides) * cover;
}
