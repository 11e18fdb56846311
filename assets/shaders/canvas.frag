uniform sampler2D atlas;

in vec4 vUvs;
flat in vec4 vColor;
flat in vec4 vOutline;
// For text: pixels per unit of the distance field, and the offsets of the fill and of the outline.
flat in vec3 vEdges;

out vec4 pixel;

void main() {
    vec4 texel = textureLod(atlas, vUvs.xy, 0.0);
    pixel = texel * vColor;
    if (vEdges.x > 0.0) {
        // Neighbouring glyphs are joined before they are shaded, so their outlines melt into one
        // and nothing shows through anything when the text fades.
        float field = max(texel.a, textureLod(atlas, vUvs.zw, 0.0).a);
        vec2 cover = clamp(field * vEdges.x + vEdges.yz, 0.0, 1.0);
        pixel = vColor * cover.x + vOutline * (cover.y - cover.x);
    }
}
