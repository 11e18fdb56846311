/*
 * Turns meshes, figures and tube shapes into vertex and index buffers, with the bounds and clip
 * table that drawing needs. A figure's limbs are merged into one mesh, whose vertices carry their
 * limb's pivot and number, and it is stored again in simplified versions for AtSize to choose
 * from. ModelCache keeps one model per source object and loads it again when the revision differs.
 */
#include "platform/render/draw/Model.h"

#include "platform/render/Simplify.h"

namespace coil {
namespace {

// As in surface.vert and figure.glsl.
enum Location : GLuint { kPosition, kNormal, kPaint, kJoint, kTangent = kJoint, kSkin };

// Swinging limbs reach beyond the figure at rest.
constexpr float kFigureReach = 1.3f;

// Must ascend, as AtSize takes the first version that is wide enough.
constexpr float kSimplerSizes[] = {48, 64, 84, 110};
// How far a simplified figure may stray from the original, at its largest.
constexpr float kStrayPixels = 1.2f;

struct LimbVertex {
    Vertex vertex;
    Vec3 pivot;
    float limb;
};

// Gives each clip room for kMostLimbs limbs of two vectors each, so that a place follows from the
// numbers alone: limb 2 of clip 1 starts at (kMostLimbs + 2) * 2. Limbs beyond that are dropped,
// and a figure without clips still gets one clip's worth of zeros.
std::vector<Vec4> MotionsOf(const Figure& figure) {
    std::vector<Vec4> motions(std::max<size_t>(figure.clips.size(), 1) * Figure::kMostLimbs * 2);
    for (size_t clip = 0; clip < figure.clips.size(); ++clip) {
        const std::vector<Figure::Motion>& limbs = figure.clips[clip].motions;
        for (size_t limb = 0; limb < std::min(limbs.size(), Figure::kMostLimbs); ++limb) {
            const size_t at = (clip * Figure::kMostLimbs + limb) * 2;
            motions[at] = Vec4(glm::radians(limbs[limb].rest), 0);
            motions[at + 1] = Vec4(glm::radians(limbs[limb].swing), 2 * kPi * limbs[limb].phase);
        }
    }
    return motions;
}

}  // namespace

// Every kind of vertex begins with a `Vertex`.
template <class V>
void Model::Upload(const std::vector<V>& vertices, const std::vector<std::uint32_t>& indices, GLenum usage) {
    vertexArray.Bind();
    indexBuffer.Fill(indices, usage);
    vertexBuffer.Fill(vertices, usage);
    gl::FloatAttribute(kPosition, 3, sizeof(V), offsetof(Vertex, position));
    gl::FloatAttribute(kNormal, 3, sizeof(V), offsetof(Vertex, normal));
    gl::ColorAttribute(kPaint, sizeof(V), offsetof(Vertex, color));
    indexCount = indices.size();
}

void Model::Load(const Mesh& mesh) {
    kind = Kind::Mesh;
    Upload(mesh.vertices, mesh.indices, GL_STATIC_DRAW);
    Measure(mesh);
}

void Model::Load(const Figure& figure) {
    LoadLimbs(figure, 0);
    simpler.clear();
    for (const float pixels : kSimplerSizes) {
        Model& model = simpler.emplace_back();
        // Relies on the radius that LoadLimbs has just measured for the original. With a radius of
        // 1, the version for 48 pixels may stray by 2 * 1.2 / 48 = 0.05 units.
        model.LoadLimbs(figure, 2 * radius * kStrayPixels / pixels);
        model.mostPixels = pixels;
    }
}

// At 60 pixels this gives the version for 64, and at 200 the original. A model without simplified
// versions gives itself.
const Model& Model::AtSize(float pixels) const {
    const auto found =
        std::ranges::find_if(simpler, [pixels](const Model& model) { return pixels <= model.mostPixels; });
    return found != simpler.end() ? *found : *this;
}

void Model::LoadLimbs(const Figure& figure, float tolerance) {
    kind = Kind::Figure;
    Mesh whole;
    std::vector<LimbVertex> vertices;
    for (size_t i = 0; i < figure.limbs.size(); ++i) {
        const auto& [original, pivot] = figure.limbs[i];
        if (!original) continue;
        const Mesh mesh = tolerance > 0 ? Simplified(*original, tolerance) : *original;
        const auto first = static_cast<std::uint32_t>(vertices.size());
        // Each limb counts its vertices from 0, so its indices move up by the number already
        // gathered.
        for (const std::uint32_t index : mesh.indices) whole.indices.push_back(first + index);
        for (const Vertex& vertex : mesh.vertices) {
            whole.vertices.push_back(vertex);
            vertices.push_back({vertex, pivot, static_cast<float>(i)});
        }
    }
    Upload(vertices, whole.indices, GL_STATIC_DRAW);
    // Takes `pivot` and the `limb` behind it as one attribute of four floats.
    gl::FloatAttribute(kJoint, 4, sizeof(LimbVertex), offsetof(LimbVertex, pivot));
    Measure(whole);
    // Measure has just set the radius afresh, so the factor does not pile up when a figure is
    // loaded again.
    radius *= kFigureReach;
    motions = MotionsOf(figure);
}

// Leaves the bounds unmeasured, so a tube's model must not go through a test that rejects a radius
// of 0.
void Model::Load(const TubeShape& tube) {
    using SkinVertex = TubeShape::SkinVertex;
    kind = Kind::Tube;
    Upload(tube.vertices, tube.indices, GL_STREAM_DRAW);
    gl::FloatAttribute(kTangent, 3, sizeof(SkinVertex), offsetof(SkinVertex, tangent));
    gl::FloatAttribute(kSkin, 2, sizeof(SkinVertex), offsetof(SkinVertex, skin));
}

void Model::LoadNothing(Kind newKind) {
    const auto point = std::make_shared<Mesh>(Mesh{.vertices = {{}}, .indices = {0, 0, 0}});
    TubeShape tube;
    tube.vertices.emplace_back();
    tube.indices = point->indices;
    switch (newKind) {
        case Kind::Mesh: return Load(*point);
        // Goes past Load, which would build the simplified versions too.
        case Kind::Figure: return LoadLimbs({.limbs = {{point}}}, 0);
        case Kind::Tube: return Load(tube);
    }
}

void Model::Measure(const Mesh& mesh) {
    const Bounds bounds = mesh.vertices.empty() ? Bounds::Around({}, {}) : mesh.GetBounds();
    center = bounds.Center();
    extent = bounds.Size() / 2.0f;
    radius = Length(extent);
}

template <class Source>
const Model& ModelCache::Find(const std::shared_ptr<Source>& source, int revision) {
    Entry& entry = entries[source.get()];
    // A new entry holds an empty weak pointer, which counts as expired, so it loads here. The same
    // test catches a new object that lies at the address of a dead one.
    if (entry.source.expired() || entry.revision != revision) {
        entry.source = source;
        entry.revision = revision;
        entry.model.Load(*source);
    }
    return entry.model;
}

const Model& ModelCache::Of(const MeshPtr& mesh) {
    return Find(mesh, mesh->revision);
}

const Model& ModelCache::Of(const std::shared_ptr<const Figure>& figure) {
    int revision = 0;
    // A new revision of one limb's mesh shifts the sum, which makes Find merge the whole figure
    // again.
    for (const Figure::Limb& limb : figure->limbs) revision += limb.mesh ? limb.mesh->revision : 0;
    return Find(figure, revision);
}

// Destroys models, so no pointer from Of may be used across a sweep. Adding entries is harmless to
// such pointers, as an unordered_map does not move its elements.
void ModelCache::Sweep() {
    std::erase_if(entries, [](const auto& entry) { return entry.second.source.expired(); });
}

}  // namespace coil
