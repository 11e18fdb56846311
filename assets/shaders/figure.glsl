// The limb's pivot, and its number.
layout(location = 3) in vec4 joint;
// The current and the last clip, each as its number plus its progress, and the current one's share.
layout(location = 11) in vec3 playback;

// For each limb of each clip, in radians: the angles at rest, then the swing with its phase.
uniform vec4 motions[MOST_CLIPS * MOST_LIMBS * 2];

vec3 AnglesIn(float clip) {
    int at = (int(clip) * MOST_LIMBS + int(joint.w)) * 2;
    vec4 swing = motions[at + 1];
    return motions[at].xyz + swing.xyz * sin(6.2831853 * fract(clip) + swing.w);
}

// Roll about z, then pitch about x, then yaw about y.
vec3 Turned(vec3 v, vec3 s, vec3 c) {
    v.xy = vec2(c.z * v.x - s.z * v.y, s.z * v.x + c.z * v.y);
    v.yz = vec2(c.x * v.y - s.x * v.z, s.x * v.y + c.x * v.z);
    v.zx = vec2(c.y * v.z - s.y * v.x, s.y * v.z + c.y * v.x);
    return v;
}

void SwingLimb(inout vec3 point, inout vec3 normal) {
    vec3 angles = mix(AnglesIn(playback.y), AnglesIn(playback.x), playback.z);
    vec3 s = sin(angles);
    vec3 c = cos(angles);
    point = joint.xyz + Turned(point - joint.xyz, s, c);
    normal = Turned(normal, s, c);
}
