in vec3 place;
in vec4 tint;
out vec4 pixel;

void main() {
    pixel = vec4(tint.rgb, 1.0) * (tint.a * (1.0 - smoothstep(0.25, 1.0, dot(place.xy, place.xy))));
}
