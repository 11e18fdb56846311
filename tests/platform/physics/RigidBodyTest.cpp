/*
 * Runs bodies through the physics step and checks where they end up: walkers on their feet, loose
 * pieces, and a chain of jointed limbs. The tests of the ground run twice, once with box colliders
 * and once with meshes, and expect the same of both. Several checks compare positions or
 * velocities exactly, as a body at rest must truly stop and not creep. The expected numbers rest
 * on a step of 0.02 seconds.
 */
#include "platform/physics/PhysicsTest.h"

namespace coil {
namespace {

class RigidBodyTest : public PhysicsTest {
protected:
    // Its object is at its feet.
    static RigidBody& Walker(Vec3 position) {
        Object& object = At(position);
        CapsuleCollider& capsule = object.Add<CapsuleCollider>();
        capsule.radius = 0.3f;
        // The capsule reaches 1 below its centre, so lifting the centre by 1 puts its lowest point
        // at the object's position.
        capsule.center = kUp;
        RigidBody& body = object.Add<RigidBody>();
        body.upright = true;
        return body;
    }
    // Keeps the vertical speed, which belongs to gravity and to the ground. Setting it to 0 at
    // each step would hold a falling body up.
    static void Walk(RigidBody& body, Vec3 velocity) { body.SetVelocity(velocity + kUp * body.Velocity().y); }
};

// On a box and on a sheet of triangles, each 40 across with its top at 0.
class GroundTest : public RigidBodyTest, public testing::WithParamInterface<bool> {
protected:
    static Collider& Ground(Vec3 position) {
        if (GetParam()) return Solid(position, MeshBuilder().Polygon(Circle(20, 48), 0).Build());
        BoxCollider& box = Box(position, {40, 0.1f, 40});
        // Half the height of 0.1, so that the top is at 0 like the mesh.
        box.center.y = -0.05f;
        return box;
    }
    static void Wall(Vec3 position) {
        // Very thin compared with the 6 that a body covers in one step at a speed of 300.
        const Vec3 size{40, 8, 0.02f};
        if (GetParam()) {
            Solid(position, MeshBuilder().Box({}, size).Build());
        } else {
            Box(position, size);
        }
    }
};
INSTANTIATE_TEST_SUITE_P(Physics, GroundTest, testing::Bool(),
                         [](const auto& info) { return info.param ? "Mesh" : "Box"; });

TEST_P(GroundTest, AWalkerRestsRunsLevelAndFallsWhenTheGroundGoes) {
    for (const float scale : {1.0f, 30.0f}) {
        SCOPED_TRACE(scale);
        Collider& ground = Ground({});
        Object& level = ground.Owner();
        RigidBody& walker = Walker({-7, 0.2f, 3});
        walker.Owner().SetParent(level);
        Seconds(2);
        // The walker is a child of the level and has already settled, so it has to be carried
        // along by the scaling and by the move.
        level.SetLocalScale(scale);
        level.SetPosition(kFar);
        Seconds(1);
        const Vec3 rest = walker.Position();
        EXPECT_LT(Distance(rest, level.ToWorld({-7, 0, 3})), 0.01f);
        Seconds(5);
        EXPECT_EQ(walker.Position(), rest);

        // 100 steps of 0.02 seconds at 6 make 12, which takes the walker from -7 to 5, times the
        // scale. Turning it at each step and crossing from triangle to triangle must not make it
        // hop.
        for (int step = 0; step < 100; ++step) {
            walker.Owner().SetRotation(TurnAboutY(static_cast<float>(step)));
            Walk(walker, kRight * 6.0f * scale);
            Frames(1);
            ASSERT_NEAR(walker.Position().y, 0, 0.005f);
        }
        EXPECT_NEAR(walker.Position().x, 5 * scale, 0.3f * scale);

        Walk(walker, {});
        Seconds(2);
        ground.SetEnabled(false);
        Seconds(1);
        // Free fall for one second is 9.81 / 2 = 4.905. Falling in steps comes out about 0.1
        // deeper, which the tolerance allows for.
        EXPECT_NEAR(walker.Position().y, -9.81f / 2, 0.15f);
        level.Destroy();
        Frames(1);
    }
}

TEST_P(GroundTest, NeitherACrowdNorSpeedGetsThroughWallOrGround) {
    Ground(kFar);
    Wall(kFar + kForward * 5.0f);
    std::vector<RigidBody*> crowd;
    for (float i = 0; i < 200; ++i) {
        // Rows of ten, 0.7 apart each way. A walker is 0.6 across, so none of them touch at the
        // start.
        crowd.push_back(&Walker(kFar + Vec3(std::fmod(i, 10.0f) * 0.7f, 0, -i * 0.07f)));
    }
    RigidBody& bullet = Walker(kFar + Vec3(-10, 9, -9));
    // Covers 6 in each step, so it is above the ground in one step and would be below it in the
    // next if only end points were tested.
    bullet.SetVelocity({0, -300, 0});
    Frames(10);
    bullet.SetVelocity({0, 0, 300});

    for (int step = 0; step < 150; ++step) {
        for (RigidBody* body : crowd) {
            // They all make for one point 3 behind the wall, and so press on each other and on it.
            // The target takes the body's own height, which keeps the push level.
            Walk(*body, Unit(kFar + Vec3(3, body->Position().y, 8) - body->Position()) * 12.0f);
        }
        Frames(1);
    }
    crowd.push_back(&bullet);
    for (RigidBody* body : crowd) {
        // The wall's face is at 4.99 and a walker's radius is 0.3, so a centre belongs at 4.69 or
        // less; 0.06 is left for being squeezed.
        EXPECT_LT(body->Position().z, kFar.z + 4.75f);
        EXPECT_NEAR(body->Position().y, 0, 0.02f);
    }
}

TEST_P(GroundTest, AWalkerHoldsOnASlopeAndAboveGroundInsideARock) {
    Ground({}).Owner().SetRotation(TurnAbout(kRight, 15));
    // The rock reaches from -1 to 7 in height, so the second walker starts inside it, just above
    // the ground. Pushing it out must not drive it down through the ground.
    Box({10, 3, 0}, Vec3(8));
    RigidBody &idler = Walker({-5, 0.5f, 0}), &buried = Walker({10, 0.02f, 0});
    Seconds(2);
    const Vec3 rest = idler.Position();
    Seconds(5);
    EXPECT_EQ(idler.Position(), rest);
    EXPECT_GT(buried.Position().y, -1.2f);
}

TEST_P(GroundTest, AKickedPieceTumblesAndComesToRest) {
    Ground({});
    RigidBody& piece = Box({0, 2, 0}, {0.6f, 0.4f, 0.6f}).Owner().Add<RigidBody>();
    // While it is kinematic it hangs where it is, untouched by gravity.
    piece.SetKinematic(true);
    Seconds(1);
    EXPECT_EQ(piece.Position(), Vec3(0, 2, 0));

    piece.SetKinematic(false);
    piece.AddAngularImpulse({100, 30, -70});
    Frames(1);
    // 0.28 radians in one step of 0.02 seconds is a spin of 14 radians a second.
    EXPECT_NEAR(glm::angle(piece.Rotation()), 0.28f, 0.05f);
    Seconds(6);
    // Lying flat its centre is at 0.2, on its side at 0.3. The range takes in both.
    EXPECT_NEAR(piece.Position().y, 0.25f, 0.06f);
    EXPECT_EQ(piece.Velocity(), Vec3{});
}

TEST_P(GroundTest, ARagdollOfNestedLimbsFallsInOnePiece) {
    Ground({});
    std::vector<RigidBody*> limbs;
    for (int i = 0; i < 4; ++i) {
        // Each limb is a child of the one before, so moving a parent's object moves the rest of
        // the chain too, while each has a body of its own.
        Object& object = i == 0 ? At({0, 5, 0}) : limbs.back()->Owner().AddChild("Limb", {0, -0.6f, 0});
        CapsuleCollider& capsule = object.Add<CapsuleCollider>();
        capsule.radius = 0.12f;
        capsule.height = 0.7f;
        if (i > 0) {
            Joint& joint = object.Add<Joint>();
            joint.connected = limbs.back();
            // 0.3 up from this limb's centre is 0.3 below the centre of the one before, which is
            // 0.6 higher. The two ends therefore meet from the start.
            joint.anchor = {0, 0.3f, 0};
        }
        limbs.push_back(&object.Add<RigidBody>());
        // Throws neighbours to opposite sides, and later limbs harder along z, so that the joints
        // are pulled at from the outset.
        limbs.back()->AddImpulse({i % 2 ? 1 : -1, 2, i});
    }
    Seconds(6);
    for (size_t i = 1; i < limbs.size(); ++i) {
        EXPECT_LT(
            Distance(limbs[i]->Owner().ToWorld({0, 0.3f, 0}), limbs[i - 1]->Owner().ToWorld({0, -0.3f, 0})),
            0.02f);
        // A limb that lies flat has its centre one radius above the ground.
        EXPECT_NEAR(limbs[i]->Position().y, 0.12f, 0.03f);
        EXPECT_LT(Length(limbs[i]->Velocity()), 0.1f);
    }
}

TEST_F(RigidBodyTest, ASleeperIsShovedAsideAndBumpsAreToldOnce) {
    struct Bumps : Component {
        void OnCollisionBegins(const Collision& collision) override { normals.push_back(collision.normal); }
        std::vector<Vec3> normals;
    };
    Box({0, -0.5f, 0}, {40, 1, 40});
    Box({0, 0, 6}, {40, 9, 1});
    // The sleeper stands 0.2 to the right of the runner's path, so it is shoved further right. The
    // two seconds of standing still let it fall asleep first.
    RigidBody &runner = Walker({}), &sleeper = Walker({0.2f, 0, 2});
    Bumps& bumps = runner.Owner().Add<Bumps>();
    Seconds(2);
    for (int step = 0; step < 150; ++step) {
        Walk(runner, kForward * 4.0f);
        Frames(1);
    }
    EXPECT_GT(sleeper.Position().x, 0.3f);
    // One each for the ground, the sleeper and the wall. The ground is touched all the while but
    // told of once, and a normal points from the other thing towards the listener.
    ASSERT_EQ(bumps.normals.size(), 3u);
    EXPECT_EQ(bumps.normals.front(), kUp);
    EXPECT_EQ(bumps.normals.back(), -kForward);
}

TEST_F(RigidBodyTest, ItFliesWithoutItsColliderAndComesBackFromThePoolAtRest) {
    Box({2, 0, 0}, {1, 9, 9});
    RigidBody& body = Walker({});
    // What is set on the body while its object is off must be kept until it comes on: an impulse
    // of 10 on a mass of 2 gives a speed of 5.
    body.Owner().SetActive(false);
    body.mass = 2;
    body.SetGravity(false);
    body.AddImpulse(kRight * 10.0f);
    body.Owner().SetActive(true);
    // The box stands across the path from 1.5 to 2.5, and the body can get to 5 only by passing
    // through it.
    body.Owner().Get<Collider>()->SetEnabled(false);
    Seconds(1);
    EXPECT_LT(Distance(body.Position(), kRight * 5.0f), 0.001f);

    // Going off drops the old velocity, while gravity stays switched off, so the body hangs
    // exactly where it was put.
    body.Owner().SetActive(false);
    body.Owner().SetPosition(kFar);
    body.Owner().SetActive(true);
    Seconds(1);
    EXPECT_EQ(body.Position(), kFar);
}

TEST_F(RigidBodyTest, ItIsDrawnEvenlyBetweenStepsButNotAcrossATeleport) {
    // There are 144 frames to 50 steps a second, so many frames have no step of their own and are
    // drawn between two. At a speed of 144 each frame must still move the drawing by 1.
    frameSeconds = 1.0f / 144;
    RigidBody& body = Walker({});
    body.SetGravity(false);
    body.SetVelocity(kRight * 144.0f);
    const auto drawn = [&] { return body.Owner().DrawMatrix()[3].x; };
    Frames(5);
    for (int frame = 0; frame < 20; ++frame) {
        const float before = drawn();
        Frames(1);
        EXPECT_NEAR(drawn() - before, 1, 0.01f);
    }
    body.Owner().SetPosition(kRight * -50.0f);
    // No time passes in this frame, so the drawing must already be at the new place and not on the
    // way there.
    engine->RunFrame(0);
    EXPECT_EQ(drawn(), -50);
}

}  // namespace
}  // namespace coil
