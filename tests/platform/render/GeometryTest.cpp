/*
 * Builds meshes, simplified meshes and tubes and judges them by measurable properties: volume,
 * normals, and how far points have moved. Volume serves as the main test, as holes or triangles
 * facing the wrong way spoil it. The tube tests go from points and radii to a finished skin, and
 * then to the eased path on its own, with bends both wider and tighter than the tube is thick.
 */
#include "platform/render/MeshBuilder.h"
#include "platform/render/Simplify.h"
#include "platform/render/TubeShape.h"
#include "support/EngineTest.h"

namespace coil {
namespace {

// Comes out right only if the surface is closed and every triangle faces outward.
float VolumeOf(const Mesh& mesh) {
    // Adds up the signed tetrahedra between the origin and each triangle. Those facing the origin
    // count as negative, so whatever lies outside the body cancels out and it may stand anywhere.
    float volume = 0;
    for (size_t i = 0; i < mesh.indices.size(); i += 3) {
        const auto corner = [&](size_t n) { return mesh.vertices[mesh.indices[i + n]].position; };
        volume += glm::dot(corner(0), glm::cross(corner(1), corner(2))) / 6;
    }
    return volume;
}

Mesh SurfaceOf(const TubeRenderer& tube) {
    TubeShape shape;
    shape.Build(tube, {});
    Mesh mesh{.indices = shape.indices};
    for (const TubeShape::SkinVertex& skin : shape.vertices) mesh.vertices.push_back(skin.vertex);
    return mesh;
}

TEST(MeshBuilder, PrimitivesAreClosedAndFaceOutward) {
    constexpr float kBall = 4 * kPi / 3;
    const Vec3 at{1, 2, 3};
    const std::vector<Vec2> profile{{0, 0}, {1, 0}, {1, 2}, {0, 2}};
    // An L with an area of 3, which at a height of 2 gives 6. The first corner is repeated to
    // close the outline.
    const std::vector<Vec2> corner{{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}, {0, 0}};
    const std::vector<Vec2> reversed(corner.rbegin(), corner.rend());
    const auto fine = [] { return MeshBuilder().Detail(64); };
    // The last value is the exact volume. The capsule's axis (3, 0, 4) is 5 long, for 5π and one
    // ball; the cone is π * 3 / 3. A rounding of 5 is more than a box of size 2 can take, and
    // leaves a ball of radius 1. The mirrored copy doubles the volume, and its triangles must be
    // turned round again or it would come out negative.
    const std::tuple<const char*, MeshBuilder, float> cases[] = {
        {"ellipsoid", fine().Ellipsoid(at, {1, 2, 3}), 6 * kBall},
        {"capsule", fine().Capsule(at, at + Vec3(3, 0, 4), 1), kBall + 5 * kPi},
        {"cone pointing down", fine().Cone(at, at + kDown * 3.0f, 1), kPi},
        {"box", fine().Box(at, {1, 2, 3}), 6},
        {"fully rounded box", fine().Box(at, Vec3(2), 5), kBall},
        {"torus", fine().Torus(at, 3, 1), 6 * kPi * kPi},
        {"lathe", fine().Lathe(at, profile), 2 * kPi},
        {"concave prism", fine().Polygon(corner, 2).Wall(corner, 0, 2), 6},
        {"the same, wound the other way", fine().Polygon(reversed, 2).Wall(reversed, 0, 2), 6},
        {"mirrored copy", fine().Place(at, TurnAboutY(30), {-2, 1, 1}).Append(*fine().Sphere(at, 1).Build()),
         2 * kBall},
    };
    for (auto [name, builder, volume] : cases) {
        // Compares the ratio, so that 5 percent means the same for small and large shapes, and
        // flat facets may lose a little.
        EXPECT_NEAR(VolumeOf(*builder.Build()) / volume, 1, 0.05f) << name;
    }
}

TEST(Simplify, DropsMostTrianglesButKeepsTheVolumeEvenOfThinLimbs) {
    // The thin limb is 50 times as long as its radius, and must not collapse as its triangles
    // merge.
    for (const float radius : {0.02f, 1.0f}) {
        const MeshPtr limb = MeshBuilder().Detail(24).Capsule({5, 0, 0}, {5, 1, 0}, radius).Build();
        const Mesh simple = Simplified(*limb, 0.1f);
        EXPECT_LT(simple.indices.size(), limb->indices.size() / 3);
        EXPECT_NEAR(VolumeOf(simple) / VolumeOf(*limb), 1, 0.3f);
    }
    EXPECT_FLOAT_EQ(VolumeOf(Simplified(*MeshBuilder().Box({}, {1, 2, 3}).Build(), 10)), 6);
}

TEST(TubeShape, LetsTheLastRadiusAndColourServeTheRest) {
    TubeRenderer tube;
    // A new segment starts on top of the last one.
    tube.points = {{0, 0, 0}, {2, 0, 0}, {4, 0, 0}, {4, 0, 0}};
    EXPECT_TRUE(SurfaceOf(tube).indices.empty());

    tube.radii = {1};
    tube.colors = {kWhite, kBlack};
    const Mesh mesh = SurfaceOf(tube);
    // The points span a length of 4 at radius 1: a cylinder of 4π and two round ends that make one
    // ball. The doubled last point adds nothing.
    EXPECT_NEAR(VolumeOf(mesh) / (4 * kPi + 4 * kPi / 3), 1, 0.05f);
    EXPECT_EQ(mesh.vertices.front().color, Color32(kWhite));
    EXPECT_EQ(mesh.vertices.back().color, Color32(kBlack));
}

TEST(TubeShape, NeitherTwistsNorBreaksInAnUprightLoop) {
    TubeRenderer tube;
    // Twelve turns of 30 degrees close the circle. On the way the tube runs straight up and
    // straight down, where a ring's orientation cannot be taken from the world's up.
    for (int i = 0; i <= 12; ++i) tube.points.push_back(TurnAbout(kForward, 30.0f * i) * kUp * 3.0f);
    // Starts from a radius of 0, where the normals must still have a length of 1.
    tube.radii = {0, 0.5f};
    TubeShape shape;
    shape.Build(tube, {});
    for (size_t i = 1; i < shape.rings.size(); ++i) {
        // Neighbouring rings may differ by at most about 18 degrees.
        EXPECT_GT(glm::dot(shape.rings[i - 1].up, shape.rings[i].up), 0.95f) << i;
    }
    for (const auto& skin : shape.vertices) ASSERT_NEAR(Length(skin.vertex.normal), 1, 0.001f);
}

// Points a segment apart, bending round at a radius.
std::vector<Vec3> Arc(float bend) {
    std::vector<Vec3> points;
    // A segment of 0.8 along the curve spans 0.8 / bend radians, turned into degrees here. At a
    // bend of 3 that is about 15 degrees; at 0.3 it is about 153, so the points go round some five
    // times.
    for (int i = 0; i <= 12; ++i) points.push_back(TurnAboutY(0.8f / bend * i * 180 / kPi) * kRight * bend);
    return points;
}

// A bend tighter than the tube is thick would turn the skin on its inner side inside out, and what lies
// under the tube would show through the crease.
TEST(TubeShape, KeepsFacingOutwardInBendsTighterThanItIsThick) {
    const std::vector<Vec3> hairpin{{0, 0, 0},       {0, 0, 0.8f},    {0, 0, 1.6f},    {0.5f, 0, 2},
                                    {0.9f, 0, 1.4f}, {0.9f, 0, 0.6f}, {0.9f, 0, -0.2f}};
    const std::tuple<const char*, std::vector<Vec3>, float> cases[] = {
        {"a wide bend", Arc(3), 1},
        {"a bend as tight as the tube is thick", Arc(1), 1},
        {"a tighter one", Arc(0.6f), 1},
        {"a coil", Arc(0.45f), 1.4f},
        {"a coil round itself", Arc(0.3f), 2},
        {"a hairpin", hairpin, 0.7f},
    };
    for (const auto& [name, points, radius] : cases) {
        TubeRenderer tube;
        tube.points = points;
        tube.radii = {radius};
        const Mesh mesh = SurfaceOf(tube);
        int inverted = 0;
        for (size_t i = 0; i < mesh.indices.size(); i += 3) {
            const auto &a = mesh.vertices[mesh.indices[i]], b = mesh.vertices[mesh.indices[i + 1]],
                       c = mesh.vertices[mesh.indices[i + 2]];
            const Vec3 facing = glm::cross(b.position - a.position, c.position - a.position);
            // A triangle is inside out when its own facing goes against the normals of its
            // corners.
            if (glm::dot(facing, a.normal + b.normal + c.normal) < 0) ++inverted;
        }
        EXPECT_EQ(inverted, 0) << name;
    }
}

// The loop that the player closes must look where it is, while a chain that crumples is smoothed over.
TEST(TubeShape, EasesOnlyWhatBendsTighterThanTheTubeIsThick) {
    std::vector<Vec3> straight, zigzag;
    for (int i = 0; i <= 12; ++i) {
        straight.push_back(kForward * (0.8f * static_cast<float>(i)));
        // Swings 0.4 to either side at every 0.8 forward, a right-angled turn at each point.
        zigzag.push_back(straight.back() + kRight * (i % 2 ? 0.4f : -0.4f));
    }
    // The last number is how far any point may be moved: next to nothing for the first two, but
    // more than the swing of 0.4 for the zigzag.
    const std::tuple<const char*, std::vector<Vec3>, float, float> cases[] = {
        {"a straight tube", straight, 1, 0.001f},
        {"a bend five times as wide as the tube", Arc(5), 1, 0.05f},
        {"a crumpled chain", zigzag, 1, 0.65f},
    };
    for (const auto& [name, points, radius, farthest] : cases) {
        std::vector<Vec3> chain = points, eased;
        // Works on a copy, so that the original points are there to compare with.
        TubePath(chain, std::vector{radius}, eased);
        // The path keeps its number of points and both of its ends, so each eased point can be
        // matched with its original.
        ASSERT_EQ(eased.size(), points.size()) << name;
        EXPECT_EQ(eased.front(), points.front()) << name;
        EXPECT_EQ(eased.back(), points.back()) << name;
        float moved = 0;
        for (size_t i = 0; i < points.size(); ++i) moved = std::max(moved, Distance(eased[i], points[i]));
        EXPECT_LE(moved, farthest) << name;
        // Only the zigzag, with its limit of 0.65, goes on from here.
        if (farthest < 0.5f) continue;
        // What is left of the zigzag is well within the tube.
        for (size_t i = 2; i + 2 < eased.size(); ++i) EXPECT_LT(std::abs(eased[i].x), 0.15f) << name << i;
    }
}

}  // namespace
}  // namespace coil
