/*
 * Casts rays at single shapes, at a small level and at a mesh, and checks what they hit, where,
 * and with which normal. No test runs a frame between changing an object and casting, so a ray has
 * to see colliders as they stand at that moment. Much of it happens far from the origin, where
 * rounding is coarse.
 */
#include "platform/physics/PhysicsTest.h"

namespace coil {
namespace {

class RayTest : public PhysicsTest {
protected:
    static std::optional<RayHit> Cast(Vec3 from, Vec3 direction, float length = Physics::kEndless) {
        return Physics::Raycast({from, direction}, length, LayerMask::All());
    }
};

TEST_F(RayTest, HitsEveryShapeExactlyFarOutButNotFromInside) {
    // A trigger is hit by rays just like a solid shape.
    At(kFar).Add<SphereCollider>().isTrigger = true;
    At(kFar + kRight * 10.0f).Add<CapsuleCollider>();
    Box(kFar + kRight * 20.0f, Vec3(1));
    Solid(kFar + kRight * 30.0f, MeshBuilder().Box({}, Vec3(1)).Build());

    for (const float x : {0, 10, 20, 30}) {
        SCOPED_TRACE(x);
        const Vec3 center = kFar + kRight * x, before = center - kForward * 3.0f;
        // The start is 3 before the centre and the shapes reach 0.5 towards it, hence 2.5. The
        // direction's length of 7 must not scale the distance.
        const auto hit = Cast(before, kForward * 7.0f);
        ASSERT_TRUE(hit);
        EXPECT_EQ(hit->collider->Owner().Position(), center);
        EXPECT_NEAR(hit->distance, 2.5f, 1e-5f);
        EXPECT_NEAR(hit->normal.z, -1, 1e-5f);
        // The default capsule reaches 1 above its centre, the other shapes 0.5.
        EXPECT_NEAR(Cast(center + kUp * 5.0f, kDown)->point.y, x == 10 ? 1 : 0.5f, 1e-5f);
        // 2.4 falls just short of the surface at 2.5. A direction of zero hits nothing, and
        // neither does a ray that starts inside.
        EXPECT_FALSE(Cast(before, kForward, 2.4f));
        EXPECT_FALSE(Cast(before, -kForward));
        EXPECT_FALSE(Cast(before, {}));
        EXPECT_FALSE(Cast(center, kForward));
    }
}

TEST_F(RayTest, TakesTheNearestOfItsLayersAsTheyStandNow) {
    Object& level = At({});
    Object& ground = level.AddChild("Ground", {0, -1, 0});
    ground.SetLayer({3});
    ground.Add<BoxCollider>();
    BoxCollider& lid = Box(kUp * 2.0f, Vec3(1));
    const Vec3 above = kUp * 9.0f;

    EXPECT_EQ(Cast(above, kDown)->collider.Get(), &lid);
    // The ray passes the lid, which is not in layer 3. The ground's centre is at -1, so its top is
    // at -0.5; at a scale of 30 they move to -30 and -15.
    EXPECT_FLOAT_EQ(Physics::Raycast({above, kDown}, 20, Layer{3})->point.y, -0.5f);
    lid.SetEnabled(false);
    level.SetLocalScale(30);
    EXPECT_FLOAT_EQ(Cast(above, kDown)->point.y, -15);
    level.SetPosition(kFar);
    EXPECT_FALSE(Cast(above, kDown));
    EXPECT_TRUE(Cast(kFar + above, kDown));
}

TEST_F(RayTest, FindsNoCrackInTheGroundAndSeesBothSidesOfASheet) {
    const MeshPtr mesh = MeshBuilder().Polygon(Circle(10, 60), 0).Wall(Circle(12, 60), 0, 1).Build();
    Object& level = Solid({}, mesh).Owner();
    // Makes the collider answer once where it stands, before it is moved and scaled.
    ASSERT_TRUE(Cast(kUp, kDown));
    level.SetPosition(kFar);
    level.SetLocalScale(17.3f);

    for (size_t i = 0; i < mesh->indices.size(); i += 3) {
        const auto corner = [&](size_t j) { return mesh->vertices[mesh->indices[i + j % 3]].position; };
        for (size_t j = 0; j < 3; ++j) {
            // A point on the edge of a triangle, where neighbours meet and a ray could slip
            // between them.
            const Vec3 onEdge = Lerp(corner(j), corner(j + 1), 0.37f);
            // Leaves out the rim, which has ground on one side only. Its edges come no closer to
            // the centre than about 9.986, and the wall stands at about 12.
            if (Length(onEdge) < 9.9f) {
                EXPECT_TRUE(Cast(level.ToWorld(onEdge) + kUp, kDown, 1.001f));
            }
        }
    }
    // The wall is at 12 * 17.3 = 207.6, so this ray meets it from inside and the next one, from
    // 300, from outside. Either way the normal faces the ray.
    EXPECT_LT(Cast(kFar + kUp, kRight).value().normal.x, -0.99f);
    EXPECT_GT(Cast(kFar + Vec3(300, 1, 0), -kRight).value().normal.x, 0.99f);
}

}  // namespace
}  // namespace coil
