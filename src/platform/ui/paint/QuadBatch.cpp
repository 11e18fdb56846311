/*
 * Cuts rectangles to convex polygons on the CPU and gathers them as indexed triangles in clip
 * space. `BeginCanvas` and `BeginShape` set the matrices, ink and cuts that later calls to `Add`
 * read, so they come first, and `AddCut` comes after `BeginShape`, which drops earlier cuts.
 * `Draw` uploads what has gathered and keeps it until `Clear`.
 */
#include "platform/ui/paint/QuadBatch.h"

#include "platform/ui/paint/Atlas.h"

namespace coil {

QuadBatch::QuadBatch(const Atlas& atlas) : atlas(atlas) {
    vertexArray.Bind();
    vertexBuffer.Bind();
    gl::FloatAttribute(0, 4, sizeof(Vertex), offsetof(Vertex, position));
    gl::FloatAttribute(1, 4, sizeof(Vertex), offsetof(Vertex, texels));
    gl::ColorAttribute(2, sizeof(Vertex), offsetof(Vertex, ink.color));
    gl::ColorAttribute(3, sizeof(Vertex), offsetof(Vertex, ink.outline));
    gl::FloatAttribute(4, 3, sizeof(Vertex), offsetof(Vertex, ink.edges));
}

void QuadBatch::Clear() {
    vertices.clear();
    indices.clear();
}

void QuadBatch::BeginShape(const Box& box, const Ink& newInk) {
    toCanvas = box.toCanvas;
    ink = newInk;
    cuts.clear();
    if (box.clip == Area::Everywhere()) return;
    // Cuts are tested in the box's own coordinates, so the clip's sides are brought back there.
    // Since dot(axes * p, n) equals dot(p, transpose(axes) * n), the columns of the transpose are
    // the inward normals, even for a turned or skewed box.
    const glm::mat2 normals = glm::transpose(toCanvas.axes);
    for (int axis = 0; axis < 2; ++axis) {
        AddCut({toCanvas.Undo(box.clip.min), normals[axis]});
        AddCut({toCanvas.Undo(box.clip.max), -normals[axis]});
    }
}

void QuadBatch::Add(const Area& quad, const Area& place, const Area& secondPlace) {
    if (quad.IsEmpty()) return;
    polygon.clear();
    for (const Vec2& corner : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) {
        // Mixing gives the ends exactly, so neighbouring quads meet without a crack.
        polygon.push_back({glm::mix(quad.min, quad.max, corner), {place.At(corner), secondPlace.At(corner)}});
    }
    for (const Cut& cut : cuts) Apply(cut);
    AddPolygon();
}

void QuadBatch::AddNothing() {
    polygon.assign(3, {});
    AddPolygon();
}

void QuadBatch::Apply(const Cut& cut) {
    uncut.swap(polygon);
    polygon.clear();
    for (size_t i = 0; i < uncut.size(); ++i) {
        const Corner& from = uncut[i];
        const Corner& to = uncut[(i + 1) % uncut.size()];
        const float fromDepth = glm::dot(from.position - cut.point, cut.inward);
        const float toDepth = glm::dot(to.position - cut.point, cut.inward);
        if (fromDepth >= 0) polygon.push_back(from);
        if ((fromDepth >= 0) == (toDepth >= 0)) continue;
        // The two depths lie on different sides, so the divisor is never zero. Depths of 3 and -1
        // put the new corner at t = 0.75.
        const float t = fromDepth / (fromDepth - toDepth);
        polygon.push_back({Lerp(from.position, to.position, t), Lerp(from.texels, to.texels, t)});
    }
}

void QuadBatch::AddPolygon() {
    const auto first = static_cast<std::uint32_t>(vertices.size());
    for (const Corner& corner : polygon) {
        vertices.push_back({toClip * Vec4(toCanvas(corner.position), 0, 1), corner.texels, ink});
    }
    // A fan, which needs a convex polygon: five corners give three triangles. Fewer than three
    // corners, as when the cuts leave nothing, give none.
    for (std::uint32_t i = 2; i < polygon.size(); ++i) {
        indices.insert(indices.end(), {first, first + i - 1, first + i});
    }
}

void QuadBatch::Draw() {
    program.Use();
    program.Set("atlasSide", atlas.Side());
    atlas.Bind();
    // OpenGL keeps the index buffer's binding in the bound vertex array, so the array is bound
    // first.
    vertexArray.Bind();
    vertexBuffer.Fill(vertices);
    indexBuffer.Fill(indices);
    gl::DrawTriangles(0, indices.size());
}

}  // namespace coil
