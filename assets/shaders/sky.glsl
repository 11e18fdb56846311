uniform vec4 skyTop;
uniform vec4 skyBottom;

// `height` runs from -1 at the bottom of the screen to 1 at its top.
vec3 SkyAt(float height) {
    return mix(skyBottom.rgb, skyTop.rgb, height * 0.5 + 0.5);
}
