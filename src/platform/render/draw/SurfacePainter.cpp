/*
 * Gathers the visible meshes, figures and tubes as items, sorts them so that equal batches lie
 * side by side, and draws each run with one instanced call. An item holds its sorting keys and an
 * index into `instances`, so the sort leaves the bulky data where it is. The order of calls is
 * Gather, AddTube for each tube, Sort, then Draw for each pass. Items point at models owned by the
 * cache or by `tubeModels`, and hold good until the next Gather.
 */
#include "platform/render/draw/SurfacePainter.h"

namespace coil {
namespace {

using Finish = SurfaceVariant::Finish;
using Pass = SurfacePainter::Pass;

// As in surface.vert. An instance is a run of four-float attributes from here on.
constexpr GLuint kFirstInstanceLocation = 5;
// A checkered mesh that is lower than this share of its width is ground.
constexpr float kFlatShare = 0.5f;
constexpr float kSmallestPattern = 0.001f;
// Stays below 1, as it is added to a clip's number.
constexpr float kLatestProgress = 0.9999f;

bool IsLiquid(const Material& material) {
    return material.pattern == Pattern::Water || material.pattern == Pattern::Lava;
}

// Transparency decides first, whatever the kind of model. Of the rest, only meshes that are not
// liquid take shadows.
Pass PassOf(const Material& material, const Model& model) {
    if (material.color.a < 1) return Pass::SeeThrough;
    return model.kind == Model::Kind::Mesh && !IsLiquid(material) ? Pass::Land : Pass::Unshadowed;
}

// A checkered mesh with half sizes of 10, 0.5 and 8 is ground, as 0.5 is less than half of 10, and
// so it stays matte however glossy its material is.
Finish FinishOf(const Material& material, const Model& model) {
    const bool flat = model.extent.y < kFlatShare * std::max(model.extent.x, model.extent.z);
    const bool ground = IsLiquid(material) || (material.pattern == Pattern::Checker && flat);
    if (!material.lit || material.gloss <= 0 || ground) return Finish::Matte;
    // A simplified figure is so small that it has about as many vertices as pixels.
    return model.mostPixels > 0 && material.pattern == Pattern::None ? Finish::Tiny : Finish::Shiny;
}

// The columns of the matrix are its scaled axes. Taking the longest keeps a bounding ball big
// enough under uneven scaling: scales of 1, 3 and 2 give 3.
float LargestScale(const Mat4& matrix) {
    const auto squared = [&](int axis) { return glm::dot(matrix[axis], matrix[axis]); };
    return std::sqrt(std::max({squared(0), squared(1), squared(2)}));
}

// The hop and the lean of a figure's whole body.
Mat4 Carriage(const Figure& figure, const FigureRenderer::Playback& playback) {
    if (figure.clips.empty()) return Mat4(1);
    const Figure::Clip &now = figure.clips[playback.clip], &last = figure.clips[playback.lastClip];
    // The absolute sine makes two hops in a clip: on the ground at 0, 0.5 and 1, and highest at
    // 0.25 and 0.75.
    const auto hop = [](float progress) { return std::abs(std::sin(2 * kPi * progress)); };
    Mat4 carriage = glm::mat4_cast(TurnAbout(kRight, Lerp(last.lean, now.lean, playback.weight)));
    carriage[3].y =
        Lerp(last.bounce * hop(playback.lastProgress), now.bounce * hop(playback.progress), playback.weight);
    return carriage;
}

}  // namespace

void SurfacePainter::Gather(const View& view) {
    // Sweeping may destroy models that the old items point to, so it happens before new items are
    // made, and the old ones are dropped at once.
    models.Sweep();
    items.clear();
    instances.clear();
    // Only the count starts over. The models stay, so that later tubes can reuse their buffers.
    tubeCount = 0;
    for (const MeshRenderer* renderer : Roster<MeshRenderer>::Members()) AddMesh(view, *renderer);
    for (const FigureRenderer* renderer : Roster<FigureRenderer>::Members()) AddFigure(view, *renderer);
}

void SurfacePainter::AddTube(const TubeShape& shape, const Material& material) {
    // Items hold pointers to these models, and a deque leaves its elements in place when it grows
    // at the end.
    if (tubeCount == tubeModels.size()) tubeModels.emplace_back();
    Model& model = tubeModels[tubeCount++];
    model.Load(shape);
    // The shape was built relative to the view's origin, so it needs no matrix. It skips
    // AddIfSeen, whose radius test would reject a tube's unmeasured model.
    Add(model, material, Mat4(1), {});
}

void SurfacePainter::Sort() {
    std::ranges::sort(items, [](const Item& a, const Item& b) {
        // Distance only settles the order within a batch, and the instance number settles ties, so
        // that equal distances cannot make the order waver.
        return std::tie(a.batch, a.order, a.instance) < std::tie(b.batch, b.order, b.instance);
    });
}

void SurfacePainter::Rehearse(const SurfaceVariant& variant) {
    Model model;
    model.LoadNothing(variant.kind);
    shaders.For(variant).Use();
    DrawInstances(model, std::array{Instance{}}, false);
}

void SurfacePainter::AddMesh(const View& view, const MeshRenderer& renderer) {
    if (!renderer.mesh || !renderer.material || !view.Sees(renderer)) return;
    AddIfSeen(view, models.Of(renderer.mesh), *renderer.material, renderer.Owner().DrawMatrix());
}

void SurfacePainter::AddFigure(const View& view, const FigureRenderer& renderer) {
    if (!renderer.material || !view.Sees(renderer)) return;
    const FigureRenderer::Playback playback = renderer.CurrentPlayback();
    const auto packed = [](size_t clip, float progress) {
        // Clip 2 at a progress of 0.25 becomes 2.25. The limit keeps a finished clip at 2.9999,
        // since 3 would read as the start of clip 3.
        return static_cast<float>(clip) + std::min(progress, kLatestProgress);
    };
    // The carriage stands on the right, so the hop and the lean happen in the figure's own space,
    // and turn and scale with its owner.
    AddIfSeen(view, models.Of(renderer.GetFigure()), *renderer.material,
              renderer.Owner().DrawMatrix() * Carriage(*renderer.GetFigure(), playback),
              {packed(playback.clip, playback.progress), packed(playback.lastClip, playback.lastProgress),
               playback.weight, 0});
}

void SurfacePainter::AddIfSeen(const View& view, const Model& model, const Material& material, Mat4 matrix,
                               Vec4 playback) {
    // Makes the matrix relative to the view's origin first, as the tests below and the distance in
    // Add both count from there.
    matrix[3] -= Vec4(view.origin, 0);
    const Vec3 center = matrix * Vec4(model.center, 1);
    const float radius = model.radius * LargestScale(matrix);
    // Written this way round, the test turns away a radius that is not a number as well as 0.
    if (!(radius > 0) || !view.Reaches(center, radius)) return;
    Add(model.AtSize(view.PixelsAcross(center, radius)), material, matrix, playback);
}

void SurfacePainter::Add(const Model& model, const Material& material, const Mat4& matrix, Vec4 playback) {
    if (material.color.a <= 0 || model.indexCount == 0) return;
    const Batch batch{.pass = PassOf(material, model),
                      .variant = {model.kind, material.pattern, FinishOf(material, model), material.givesWay},
                      .modelSerial = model.serial,
                      .lit = material.lit && material.pattern != Pattern::Lava,
                      .paintCovers = material.vertexColorsCover,
                      .mirrored = glm::determinant(glm::mat3(matrix)) < 0};
    // Solid things go from near to far, to hide as much as they can; see-through ones from far to near.
    const float distance = Length(Vec3(matrix[3]));
    items.push_back({batch, batch.pass == Pass::SeeThrough ? -distance : distance,
                     static_cast<std::uint32_t>(instances.size()), &model});

    // The last row of such a matrix is 0, 0, 0, 1, so three rows carry all of it. GLM stores
    // columns, hence the transpose.
    const Mat4 rows = glm::transpose(matrix);
    const Color glow = material.emission;
    // The pattern color's alpha is its strength: at 0 the marks take the base color, and at 1 the
    // pattern's own.
    const Color mark = Lerp(material.color, material.patternColor, material.patternColor.a);
    instances.push_back({{rows[0], rows[1], rows[2]},
                         material.color,
                         {glow.r, glow.g, glow.b, material.gloss},
                         {mark.r, mark.g, mark.b, std::max(material.patternSize, kSmallestPattern)},
                         playback});
}

// Finds each run of equal batches by walking on until the batch changes, which works only on a
// sorted list.
void SurfacePainter::Draw(const View& view, Pass pass) {
    for (size_t first = 0, end = 0; first < items.size(); first = end) {
        while (end < items.size() && items[end].batch == items[first].batch) ++end;
        if (items[first].batch.pass == pass) DrawBatch(view, first, end - first);
    }
}

void SurfacePainter::DrawBatch(const View& view, size_t first, size_t count) {
    // The first item speaks for the whole run: equal batches share a model serial, and so a model.
    const Batch& batch = items[first].batch;
    const Model& model = *items[first].model;
    const gl::Program& program = shaders.For(batch.variant);
    view.Use(program);
    program.Set("lit", batch.lit ? 1.0f : 0.0f);
    program.Set("paintCovers", batch.paintCovers ? 1.0f : 0.0f);
    program.Set("meshCenter", model.center);
    program.Set("meshExtent", model.extent);
    program.Set("motions", model.motions);

    batchInstances.clear();
    // Reserves for the whole list, so that the copy need not grow from batch to batch.
    batchInstances.reserve(instances.capacity());
    for (const Item& item : std::span(items).subspan(first, count)) {
        batchInstances.push_back(instances[item.instance]);
    }
    DrawInstances(model, batchInstances, batch.mirrored);
}

// Every batch starts the buffer afresh. Attributes that moved from draw to draw would make some drivers
// compile each shader a second time, in mid-game.
void SurfacePainter::DrawInstances(const Model& model, std::span<const Instance> batch, bool mirrored) {
    model.Bind();
    instanceBuffer.Fill(batch);
    // Steps through Instance as a plain run of four-float fields: three rows and four more make
    // seven, at locations 5 to 11. A field of another size would shift those behind it.
    for (GLuint i = 0; i < sizeof(Instance) / sizeof(Vec4); ++i) {
        gl::FloatAttribute(kFirstInstanceLocation + i, 4, sizeof(Instance), i * sizeof(Vec4),
                           gl::Per::Instance);
    }
    // Space is left-handed, so a front face runs clockwise on screen.
    glFrontFace(mirrored ? GL_CCW : GL_CW);
    glEnable(GL_CULL_FACE);
    gl::DrawTriangles(0, model.indexCount, batch.size());
    // Billboards and the sky set no culling of their own, so it must not stay on for them.
    glDisable(GL_CULL_FACE);
}

}  // namespace coil
