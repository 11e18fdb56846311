#pragma once

#include "platform/core/Curve.h"

// The moves that creatures and bosses have in common.
namespace coil {

class Object;
class RigidBody;

float GroundDistance(Vec3 a, Vec3 b);
// How long an object takes to get over a place, at a speed in its level's units.
float SecondsToReach(Object& object, Vec3 place, float speed);

// Turns a share of the way toward a direction on the ground.
void TurnToward(Object& object, Vec3 direction, float share);

// Sets the speed over the ground, the way the body faces, and leaves falling to physics.
void DriveForward(RigidBody& body, float speed);
inline void Halt(RigidBody& body) {
    DriveForward(body, 0);
}

// A jump that lands at the height where it began.
class Leap {
public:
    Leap(Vec3 start, Vec3 target, float height, float seconds)
        : start(start), landing(target.x, start.y, target.z), height(height), seconds(seconds) {}

    Vec3 Direction() const { return landing - start; }
    Vec3 Landing() const { return landing; }
    bool IsOver() const { return progress >= 1; }
    // Where it is one frame later.
    Vec3 Advance(const Curve& arc);

private:
    Vec3 start;
    Vec3 landing;
    float height;
    float seconds;
    float progress = 0;
};

}  // namespace coil
