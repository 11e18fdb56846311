// The distance from the edge of a five-pointed star about the origin; negative inside.
float StarDistance(vec2 p, float radius) {
    const vec2 firstFold = vec2(0.809017, -0.587785);
    const vec2 secondFold = vec2(-0.809017, -0.587785);
    p.x = abs(p.x);
    p -= 2.0 * max(dot(firstFold, p), 0.0) * firstFold;
    p -= 2.0 * max(dot(secondFold, p), 0.0) * secondFold;
    return dot(vec2(abs(p.x), p.y - radius), vec2(0.887, 0.462));
}
