/*
 * Finds where two shapes touch, choosing a routine by their kinds, with the lower kind first. Each
 * routine measures from a shape's centre and hands its candidates to `Add`, which applies the
 * margin and keeps the tightest when the array is full. The array, count and margin belong to the
 * latest `Find`, so its results must be read before the next one. Pairs without a routine, such as
 * two meshes or anything with an outline, give no touches.
 */
#include "platform/physics/Touches.h"

#include <BulletCollision/CollisionDispatch/btBoxBoxDetector.h>
#include <BulletCollision/CollisionShapes/btBoxShape.h>

#include "platform/core/Segment.h"
#include "platform/physics/BulletMath.h"
#include "platform/physics/TriangleMesh.h"

namespace coil {
namespace {

// As a cosine this is an angle of about 0.8 degrees.
constexpr float kSameDirection = 0.9999f;
constexpr float kSamePlane = 0.002f;

// A sphere counts as upright too, since its half axis is zero.
bool IsUpright(const Shape& round) {
    return round.half.x == 0 && round.half.z == 0;
}

// The part of the point that sticks out of the box, zero inside it. For a half size of (1, 1, 1)
// the point (3, 0.5, 0) gives (2, 0, 0).
Vec3 Outside(Vec3 point, Vec3 half) {
    return point - glm::clamp(point, -half, half);
}

// How far along the segment it comes nearest to a box at the origin.
float ShareNearestBox(const Segment& segment, Vec3 half) {
    constexpr int kHalvings = 16;
    // This has the sign of the change in distance along the segment. The distance to a box falls
    // and then rises, so the nearest place is where the sign turns.
    const auto slope = [&](float share) {
        return glm::dot(Outside(segment.At(share), half), segment.to - segment.from);
    };
    // A sphere's segment has no length, so its slope is zero and it ends here with share 0.
    if (slope(0) >= 0) return 0;
    if (slope(1) <= 0) return 1;
    float share = 0.5f;
    for (int i = 0; i < kHalvings; ++i) {
        const float here = slope(share);
        if (here == 0) break;
        // The steps are 1/4, 1/8 and so on, each towards the side where the slope reaches zero.
        share -= std::copysign(std::ldexp(0.25f, -i), here);
    }
    return share;
}

// The shortest way out of a box at the origin, for a round shape whose very axis is inside it.
Touch WayOut(Vec3 center, Vec3 halfAxis, float radius, Vec3 half) {
    // How far the whole axis must move in each direction to leave the box. With a half size of 1,
    // a centre at height 0.8 and a half axis of 0.5 upwards, that is 0.7 in y. A radius of 0.3
    // then makes the gap -1.
    const Vec3 depth = half + glm::abs(halfAxis) - glm::abs(center);
    // Ties go to y, so a shape that is equally deep in several directions is moved vertically.
    const int axis = depth.y <= std::min(depth.x, depth.z) ? 1 : depth.x <= depth.z ? 0 : 2;
    Vec3 normal{};
    normal[axis] = center[axis] < 0 ? -1 : 1;
    // The arm starts at the end of the axis that lies deepest, or at its middle if the axis runs
    // along the face.
    return {-halfAxis * glm::sign(glm::dot(halfAxis, normal)) - normal * radius, normal,
            -depth[axis] - radius};
}

// Whether the triangle stays behind the face that a touch has found, and so has nothing to add.
bool IsHidden(const Triangle& triangle, Vec3 center, const Touch& face) {
    // Going back by the gap leads from the round shape's surface to the plane of the face.
    const Vec3 surface = center + face.arm - face.normal * face.gap;
    return std::ranges::all_of(
        triangle.corners, [&](Vec3 corner) { return glm::dot(corner - surface, face.normal) <= kSamePlane; });
}

Vec3 NearestOnEdges(const Triangle& triangle, const Segment& axis) {
    Vec3 nearest{};
    float least = std::numeric_limits<float>::max();
    for (int i = 0; i < 3; ++i) {
        const Vec3 point = Segment{triangle.corners[i], triangle.corners[(i + 1) % 3]}.Nearest(axis);
        const float distance = Distance(point, axis.Nearest(point));
        if (distance < least) least = distance, nearest = point;
    }
    return nearest;
}

template <class Callback>
struct BoxResult final : btDiscreteCollisionDetectorInterface::Result {
    explicit BoxResult(Callback callback) : callback(callback) {}
    void setShapeIdentifiersA(int, int) override {}
    void setShapeIdentifiersB(int, int) override {}
    void addContactPoint(const btVector3& normal, const btVector3& onSecond, btScalar gap) override {
        // Bullet gives the point on the second box, while a touch holds the one on the first.
        callback(Touch{FromBullet(onSecond + normal * gap), FromBullet(normal), gap});
    }
    Callback callback;
};

}  // namespace

void Touches::Find(const Shape& a, const Shape& b, float faceMargin) {
    using enum Shape::Kind;
    if (a.kind > b.kind) {
        Find(b, a, faceMargin);
        for (Touch& touch : std::span(found.data(), count)) {
            // Moves the touch to the other shape's surface and turns its normal round. For a ball
            // of radius 0.5 at height 1.4 over a box with its top at 1, the ball's arm of -0.5 and
            // gap of -0.1 become a box arm of 1.4 - 0.5 + 0.1 = 1.
            touch = {b.center - a.center + touch.arm - touch.normal * touch.gap, -touch.normal, touch.gap};
        }
        return;
    }
    count = 0;
    margin = faceMargin;
    if (a.kind == Round && b.kind == Round) RoundOnRound(a, b);
    if (a.kind == Round && b.kind == Box) RoundOnBox(a, b);
    if (a.kind == Round && b.kind == Mesh) RoundOnMesh(a, b);
    if (a.kind == Box && b.kind == Box) BoxOnBox(a, b);
    if (a.kind == Box && b.kind == Mesh) BoxOnMesh(a, b);
}

void Touches::DropParallel() {
    for (size_t i = 0; i < count; ++i) {
        for (size_t j = count; --j > i;) {
            if (glm::dot(found[i].normal, found[j].normal) < kSameDirection) continue;
            if (found[j].gap < found[i].gap) found[i] = found[j];
            // The last touch fills the hole. It has already been compared with `i`, as `j` runs
            // downwards.
            found[j] = found[--count];
        }
    }
}

void Touches::Add(const Touch& touch) {
    if (touch.gap > margin) return;
    if (count < found.size()) {
        found[count++] = touch;
    } else if (Touch& widest = *std::ranges::max_element(found, {}, &Touch::gap); touch.gap < widest.gap) {
        widest = touch;
    }
}

// A ball of the first shape against the nearest point of the second, if it is within `reach`.
void Touches::AddBall(Vec3 center, float radius, Vec3 nearest, float reach) {
    const float distance = Distance(center, nearest);
    if (distance > reach) return;
    // Centres that coincide give no direction, so a fixed one stands in and avoids a division by
    // zero.
    const Vec3 normal = distance > 0 ? (center - nearest) / distance : kRight;
    Add({center - normal * radius, normal, distance - reach});
}

void Touches::RoundOnRound(const Shape& a, const Shape& b) {
    const Vec3 offset = b.center - a.center;
    if (IsUpright(a) && IsUpright(b)) {
        // A crowd has thousands of these pairs, and only heights need comparing to find the nearest points.
        const float own = std::abs(a.half.y), other = std::abs(b.half.y);
        // With both half heights 0.5 and the other centre 2 higher, the nearest heights are 0.5
        // and 1.5. Where the axes overlap in height, both come out equal and the normal is level.
        const float height = std::clamp(offset.y, -own, own);
        const Vec3 nearest{offset.x, std::clamp(height, offset.y - other, offset.y + other), offset.z};
        return AddBall(kUp * height, a.radius, nearest, a.radius + b.radius);
    }
    const Segment other{offset - b.half, offset + b.half};
    const Vec3 ball = Segment{-a.half, a.half}.Nearest(other);
    AddBall(ball, a.radius, other.Nearest(ball), a.radius + b.radius);
}

void Touches::RoundOnBox(const Shape& round, const Shape& box) {
    // In the box's own frame its sides follow the axes, which `Outside` and `WayOut` rely on.
    const Quat toBox = glm::conjugate(box.rotation);
    const Vec3 center = toBox * (round.center - box.center), halfAxis = toBox * round.half;
    const Segment axis{center - halfAxis, center + halfAxis};
    const float nearest = ShareNearestBox(axis, box.half);
    if (Outside(axis.At(nearest), box.half) == Vec3{}) {
        const Touch out = WayOut(center, halfAxis, round.radius, box.half);
        return Add({box.rotation * out.arm, box.rotation * out.normal, out.gap});
    }
    const auto addAt = [&](float share) {
        const Vec3 away = Outside(axis.At(share), box.half);
        const float distance = Length(away), gap = distance - round.radius;
        // Sticking out along a single axis means facing a side. Along two or three it is an edge
        // or a corner, which must really overlap to count.
        const bool onFace = (away.x != 0) + (away.y != 0) + (away.z != 0) == 1;
        if (gap > (onFace ? margin : 0) || distance == 0) return;
        const Vec3 normal = box.rotation * (away / distance);
        // Shares 0, 0.5 and 1 become -1, 0 and 1 times the half axis.
        Add({round.half * (2 * share - 1) - normal * round.radius, normal, gap});
    };
    addAt(nearest);
    if (round.half == Vec3{}) return;
    // The ends count as well, so that a capsule lying on a side is held at both and does not tip
    // about one point.
    if (nearest != 0) addAt(0);
    if (nearest != 1) addAt(1);
}

// Faces come first, so that the edges inside a flat stretch can be left out.
void Touches::RoundOnMesh(const Shape& round, const Shape& mesh) {
    const Vec3 center = round.center - mesh.center;
    const Bounds bounds = Bounds::Around(center, glm::abs(round.half) + round.radius);
    mesh.mesh->Query(bounds.Grown(margin), [&](const Triangle& triangle) {
        // A triangle pushes towards the side that the centre is on, whichever way it was wound.
        const float side = triangle.HeightOf(center) < 0 ? -1 : 1;
        const Vec3 normal = triangle.normal * side;
        for (const Vec3& end : {-round.half, round.half}) {
            const float gap = triangle.HeightOf(center + end) * side - round.radius;
            if (gap <= margin && triangle.Covers(center + end)) {
                Add({end - normal * round.radius, normal, gap});
            }
        }
    });
    // The span ends at the present count, so edge touches appended later are not taken for faces.
    const std::span faces(found.data(), count);
    const Segment axis{center - round.half, center + round.half};
    // Edges get no margin, so the bounds are not grown this time.
    mesh.mesh->Query(bounds, [&](const Triangle& triangle) {
        if (std::ranges::any_of(faces, [&](const Touch& face) { return IsHidden(triangle, center, face); })) {
            return;
        }
        const Vec3 edge = NearestOnEdges(triangle, axis);
        AddBall(axis.Nearest(edge) - center, round.radius, edge - center, round.radius);
    });
}

void Touches::BoxOnBox(const Shape& a, const Shape& b) {
    // Bullet's detector reports overlaps only, so the second box is enlarged by the margin, which
    // is then added back to the gap. With a margin of 0.05, boxes 0.03 apart are reported as -0.02
    // and end up as 0.03.
    const btBoxShape first(ToBullet(a.half)), second(ToBullet(b.half + margin));
    btDiscreteCollisionDetectorInterface::ClosestPointInput poses;
    poses.m_transformA = ToBullet({}, a.rotation);
    poses.m_transformB = ToBullet(b.center - a.center, b.rotation);
    BoxResult result([this](Touch touch) { Add({touch.arm, touch.normal, touch.gap + margin}); });
    btBoxBoxDetector(&first, &second).getClosestPoints(poses, result, nullptr);
}

// Only the corners count, which is enough for a piece that tumbles over ground and against walls.
void Touches::BoxOnMesh(const Shape& box, const Shape& mesh) {
    const Vec3 center = box.center - mesh.center;
    mesh.mesh->Query(box.bounds.Moved(-mesh.center).Grown(margin), [&](const Triangle& triangle) {
        const float side = triangle.HeightOf(center) < 0 ? -1 : 1;
        for (int i = 0; i < 8; ++i) {
            const Vec3 arm = box.Corner(i);
            if (triangle.Covers(center + arm)) {
                // A corner that has crossed to the side away from the box's centre gets a negative
                // gap.
                Add({arm, triangle.normal * side, triangle.HeightOf(center + arm) * side});
            }
        }
    });
}

}  // namespace coil
