/*
 * Gives physics tests their fixture, along with helpers that put an object with a box or mesh
 * collider in the world and return the collider, so that a test can go on to adjust it or reach
 * its owner.
 */
#pragma once

#include "platform/physics/Physics.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/MeshBuilder.h"
#include "support/EngineTest.h"

namespace coil {

// Every frame is one physics step, and the default layer meets itself.
class PhysicsTest : public EngineTest {
protected:
    // Floats are about 0.001 apart at this distance, so sums done in world coordinates lose
    // precision here that they would keep near the origin.
    static constexpr Vec3 kFar{0, 0, 10'000};

    void SetUp() override {
        EngineTest::SetUp();
        frameSeconds = Time::FixedStep();
        Physics::LetMeet({}, Layer{});
    }

    static Object& At(Vec3 position, std::string name = "Thing") {
        Object& object = Object::Create(std::move(name));
        object.SetPosition(position);
        return object;
    }
    static BoxCollider& Box(Vec3 position, Vec3 size) {
        BoxCollider& box = At(position).Add<BoxCollider>();
        box.size = size;
        return box;
    }
    static MeshCollider& Solid(Vec3 position, MeshPtr mesh) {
        MeshCollider& solid = At(position).Add<MeshCollider>();
        solid.SetMesh(std::move(mesh));
        return solid;
    }
    // Starts at +x and turns towards +y. The first point is not repeated at the end: 4 points of
    // radius 10 are (10, 0), (0, 10), (-10, 0) and (0, -10).
    static std::vector<Vec2> Circle(float radius, int points) {
        std::vector<Vec2> outline;
        for (int i = 0; i < points; ++i) {
            const float angle = 2 * kPi * static_cast<float>(i) / static_cast<float>(points);
            outline.push_back(Vec2(std::cos(angle), std::sin(angle)) * radius);
        }
        return outline;
    }
};

}  // namespace coil
