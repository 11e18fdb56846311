#include "platform/render/Simplify.h"

#include <array>
#include <limits>

namespace coil {
namespace {

using Index = std::uint32_t;
using Triangle = std::array<Index, 3>;

// The tolerance is reached in steps, so that the cheapest merges come first and triangles stay even.
constexpr int kPasses = 6;
// No edge spans more than a third of a turn: the thinnest limb keeps three sides.
constexpr float kWidestCosine = -0.55f;
// Flat faces cut inside a curve. Pushing them out by this share of their sag keeps the figure as plump.
constexpr float kPlumping = 0.8f;
constexpr float kForbidden = std::numeric_limits<float>::infinity();

// Merges vertices into their neighbours, one at a time.
class Simplifier {
public:
    explicit Simplifier(const Mesh& mesh) : vertices(mesh.vertices), fans(vertices.size()) {
        for (size_t i = 2; i < mesh.indices.size(); i += 3) {
            Link({mesh.indices[i - 2], mesh.indices[i - 1], mesh.indices[i]});
        }
    }

    void MergeWithin(float tolerance) {
        for (Index from = 0; from < vertices.size(); ++from) {
            if (fans[from].empty() || IsOnBorder(from)) continue;
            const auto cost = [&](const Triangle& triangle) { return Cost(from, triangle[1]); };
            const Triangle cheapest = std::ranges::min(fans[from], {}, cost);
            if (cost(cheapest) <= tolerance) Merge(from, cheapest[1]);
        }
    }

    Mesh Result() const {
        Mesh mesh;
        std::vector<Index> renumbered(vertices.size());
        for (Index i = 0; i < vertices.size(); ++i) {
            if (fans[i].empty()) continue;
            renumbered[i] = static_cast<Index>(mesh.vertices.size());
            mesh.vertices.push_back(Plumped(i));
            for (const auto& [a, b, c] : fans[i]) {
                if (a > b && a > c) {
                    mesh.indices.insert(mesh.indices.end(), {renumbered[a], renumbered[b], renumbered[c]});
                }
            }
        }
        return mesh;
    }

private:
    // How far the middle of a straight edge lies from the curve that its normals describe.
    float Sag(Index a, Index b) const {
        return glm::dot(vertices[a].normal - vertices[b].normal,
                        vertices[a].position - vertices[b].position) /
               8;
    }

    bool IsOnBorder(Index vertex) const {
        return std::ranges::any_of(fans[vertex],
                                   [&](const Triangle& triangle) { return !HasEdge(triangle[1], vertex); });
    }

    bool HasEdge(Index from, Index to) const {
        return std::ranges::any_of(fans[from], [to](const Triangle& triangle) { return triangle[1] == to; });
    }

    float Cost(Index from, Index to) const {
        if (vertices[from].color != vertices[to].color) return kForbidden;
        const Vertex& a = vertices[to];
        float worst = 0;
        int sharedNeighbours = 0;
        for (const auto& [_, second, third] : fans[from]) {
            sharedNeighbours += HasEdge(to, second);
            if (second == to || third == to) continue;
            const Vertex &b = vertices[second], &c = vertices[third];
            const Vec3 front = glm::cross(b.position - a.position, c.position - a.position);
            const bool folds = glm::dot(front, a.normal + b.normal + c.normal) <= 0;
            if (folds || glm::dot(a.normal, b.normal) < kWidestCosine) return kForbidden;
            worst = std::max({worst, std::abs(Sag(to, second)), std::abs(Sag(to, third))});
        }
        // Any beyond the two beside the edge would pinch the surface.
        return sharedNeighbours > 2 ? kForbidden : worst;
    }

    void Merge(Index from, Index to) {
        const std::vector<Triangle> fan = std::move(fans[from]);
        fans[from].clear();
        for (const auto& [_, second, third] : fan) {
            std::erase(fans[second], Triangle{second, third, from});
            std::erase(fans[third], Triangle{third, from, second});
            if (second != to && third != to) Link({to, second, third});
        }
    }

    void Link(Triangle triangle) {
        for (int corner = 0; corner < 3; ++corner) {
            fans[triangle[0]].push_back(triangle);
            std::ranges::rotate(triangle, triangle.begin() + 1);
        }
    }

    Vertex Plumped(Index index) const {
        Vertex vertex = vertices[index];
        if (IsOnBorder(index)) return vertex;
        float sag = 0;
        for (const Triangle& triangle : fans[index]) sag += Sag(index, triangle[1]);
        vertex.position += vertex.normal * (kPlumping * sag / static_cast<float>(fans[index].size()));
        return vertex;
    }

    const std::vector<Vertex>& vertices;
    // The triangles at each vertex, turned so as to begin with it.
    std::vector<std::vector<Triangle>> fans;
};

}  // namespace

Mesh Simplified(const Mesh& mesh, float tolerance) {
    Simplifier simplifier(mesh);
    for (int pass = 1; pass <= kPasses; ++pass) simplifier.MergeWithin(tolerance * pass / kPasses);
    return simplifier.Result();
}

}  // namespace coil
