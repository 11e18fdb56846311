/*
 * Does the arithmetic of movement over the ground, dropping height so that slopes and falling do
 * not count.
 */
#include "crowd/Motion.h"

#include "foundation/VectorExtensions.h"
#include "platform/core/Time.h"
#include "platform/physics/RigidBody.h"

namespace coil {

float GroundDistance(Vec3 a, Vec3 b) {
    return Length(IgnoreY(a - b));
}

// Speed grows with the level's scale: 10 units at speed 5 take 2 seconds at scale 1, but 1 second
// at scale 2.
float SecondsToReach(Object& object, Vec3 place, float speed) {
    return GroundDistance(object.Position(), place) / (speed * object.Root().LocalScale().x);
}

void TurnToward(Object& object, Vec3 direction, float share) {
    object.SetRotation(Lerp(object.Rotation(), LookAlong(IgnoreY(direction)), share));
}

void DriveForward(RigidBody& body, float speed) {
    body.SetVelocity(IgnoreY(body.Owner().Forward()) * speed + kUp * body.Velocity().y);
}

Vec3 Leap::Advance(const Curve& arc) {
    // A duration of 0 finishes the leap in one step.
    progress += seconds > 0 ? Time::Delta() / seconds : 1;
    return Lerp(start, landing, progress) + kUp * (height * Clamp01(arc.Evaluate(progress)));
}

}  // namespace coil
