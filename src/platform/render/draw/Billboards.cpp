/*
 * Gathers camera-relative quads as loose triangle corners on the CPU, then uploads and draws them
 * in a single call. The constructor sets the vertex layout up once, Add only appends, and Flush
 * and Rehearse both end in Draw, which empties the list for the next round.
 */
#include "platform/render/draw/Billboards.h"

namespace coil {

Billboards::Billboards(std::string_view fragmentFile) : program("billboard.vert", fragmentFile) {
    vertexArray.Bind();
    buffer.Bind();
    gl::FloatAttribute(0, 3, sizeof(Corner), offsetof(Corner, position));
    // Reads three floats from a field of two: `shape` must stay right behind `place` in Corner,
    // since it arrives as the third.
    gl::FloatAttribute(1, 3, sizeof(Corner), offsetof(Corner, place));
    gl::ColorAttribute(2, sizeof(Corner), offsetof(Corner, color));
}

void Billboards::Add(const std::array<Corner, 4>& quad) {
    for (const int corner : {0, 1, 2, 0, 2, 3}) corners.push_back(quad[corner]);
}

void Billboards::Add(Vec3 center, Vec3 halfWidth, Vec3 halfHeight, Color32 color, float shape) {
    const auto at = [&](float x, float y) {
        return Corner{center + halfWidth * x + halfHeight * y, {x, y}, shape, color};
    };
    Add({at(-1, -1), at(-1, 1), at(1, 1), at(1, -1)});
}

void Billboards::Flush(const View& view) {
    if (corners.empty()) return;
    view.Use(program);
    Draw();
}

void Billboards::Rehearse() {
    Add({}, {}, {}, kClear);
    program.Use();
    Draw();
}

void Billboards::Draw() {
    vertexArray.Bind();
    buffer.Fill(corners);
    gl::DrawArrays(GL_TRIANGLES, 0, corners.size());
    corners.clear();
}

}  // namespace coil
