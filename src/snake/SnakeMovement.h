#pragma once

#include <array>
#include <functional>
#include <optional>

#include "platform/scene/Object.h"
#include "platform/scene/Task.h"
#include "platform/services/Publisher.h"

namespace coil {

class RigidBody;
class Snake;
struct RayHit;

// Steers the head with the joystick, along walls and over the ground, and takes it from level to level.
class SnakeMovement : public Component {
public:
    // Walks to `from`, corkscrews across to `to`, and walks on. Input is blocked meanwhile.
    Task DoMovement(Ref<Object> from, Ref<Object> to, std::function<void()> onMoveFinished = {});
    void OnAdOpen(AdKind adUnit);
    void OnAdClosed(AdKind adUnit);

    // From the screen's directions to the world's.
    Vec3 ConvertVector(Vec3 originalVector) const;
    // The nearest turn that is free, or zero.
    Vec3 RecalculateDirectionOnHitWall(Vec3 firstDir) const;
    Vec3 RecalculateDirectionOnNoGround(Vec3 initialDir) const;

    // For scenes to bind.
    void TestMovement() { DoMovement(A, B); }
    Task Hit();

    void Start() override;
    void FrameStep() override;

    Ref<Snake> snake;
    float speed = 10;
    LayerMask environmentMask;
    bool canMove = false;
    bool blockInput = true;
    Ref<RigidBody> rbd;
    // 0 while a hit holds the snake still.
    float speedHit = 1;
    // The turns tried when the way is shut, in degrees to the right.
    std::array<int, 12> angles{15, -15, 30, -30, 45, -45, 60, -60, 75, -75, 90, -90};
    Ref<Object> A;
    Ref<Object> B;

private:
    float CurrentSpeed() const;
    bool Steer(Vec3 input);
    std::optional<Vec3> Advance(Vec3 direction, float distance);
    std::optional<RayHit> ProbeAhead(Vec3 direction) const;
    void TurnToward(Vec3 direction);
    bool HasReached(Vec3 point) const;
    void WalkToward(Vec3 point);
    void BlockForAd(AdKind adUnit, bool blocked);
};

}  // namespace coil
