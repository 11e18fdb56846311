/*
 * Steers the head by the stick and the camera, keeps it on open ground and works out its speed.
 * Each frame the input is turned to the camera's heading and walked in short strides, each with
 * its own probes for walls and ground. A coroutine moves the head itself on the passage from one
 * place to another. That passage and interstitial ads hold off the player through the same flag,
 * and a hit stops the snake through a factor in its speed.
 */
#include "snake/SnakeMovement.h"

#include "economy/boosters/BoosterManager.h"
#include "economy/rewards/RewardManager.h"
#include "economy/upgrades/UpgradeConfigData.h"
#include "foundation/VectorExtensions.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/input/Joystick.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Camera.h"
#include "platform/services/Services.h"
#include "snake/Snake.h"
#include "snake/SnakeData.h"
#include "snake/Walls.h"

namespace coil {
namespace {

// In head scales.
constexpr float kWallReach = 1.2f;
constexpr float kStride = 0.5f;
constexpr float kCorkscrewRadius = 2.2f;

// Limits the probing in a very long frame: 64 strides of half a head scale are 32 head scales at
// most.
constexpr float kMostStridesInFrame = 64;

// A ray straight down, from so far above the head.
struct DownProbe {
    float height, length;
};
constexpr DownProbe kGroundProbe{5, 20};
constexpr DownProbe kEdgeProbe{1, 2.5f};
constexpr float kEdgeProbeAhead = 0.5f;

// A lighter touch on the stick moves the head without turning it.
constexpr float kTurningInput = 0.2f;
constexpr float kTurnRate = 50;

constexpr float kSpeedPerLengthLevel = 0.3f;
constexpr float kFeverSpeed = 1.2f;
constexpr float kBoostedSpeed = 1.5f;
// A full snake hurries to the drop-off.
constexpr float kFullSpeed = 1.5f;
constexpr float kFullBoostedSpeed = 1.2f;
constexpr float kHitSeconds = 0.5f;

// The share of the flight and the radians covered in a second.
constexpr float kCorkscrewPace = 0.4f;
constexpr float kCorkscrewSpin = 10;
constexpr Vec3 kLandingOffset{0, 0, 1};
constexpr Vec3 kWalkOn{0, 0, 5};

std::optional<RayHit> ProbeDown(Vec3 point, DownProbe probe, LayerMask layers) {
    return Physics::Raycast({point + kUp * probe.height, kDown}, probe.length, layers);
}

}  // namespace

void SnakeMovement::Start() {
    Services::GetPublisher().onAdOpened.Register(this, &SnakeMovement::OnAdOpen);
    Services::GetPublisher().onAdClosed.Register(this, &SnakeMovement::OnAdClosed);
    snake = Snake::Require();
    // Outside the menu the player steers at once. In the menu the flag stays as it was set.
    if (World::ActiveScene().Name() != "Menu") blockInput = false;
}

void SnakeMovement::FrameStep() {
    if (blockInput || !Joystick::IsRigEnabled()) return;
    canMove = Joystick::MovementHeld() || Input::AnyKeyHeld();
    const Vec2 axes = Joystick::Axes();
    // When walls shut every way, the frame ends here and the speed keeps its last value.
    if (canMove && !Steer(ConvertVector({axes.x, 0, axes.y}))) return;
    // Worked out after the steering, so it is the next frame that moves at this speed.
    speed = CurrentSpeed();
}

// False when walls shut every way. The frame's distance is covered in strides no longer than the probes
// reach, so that a small, fast snake cannot step through a wall in one long frame.
bool SnakeMovement::Steer(Vec3 input) {
    const float stride = snake->HeadScale() * kStride;
    float left = std::min(speed * Time::Delta(), stride * kMostStridesInFrame);
    std::optional<Vec3> heading;
    // A snake that is held still takes one empty stride, so it still turns and keeps to the ground.
    do {
        Vec3 direction = input;
        // Each stride tries the player's own direction first, so the head returns to it as soon as
        // the wall ends.
        if (IsShut(ProbeAhead(input))) {
            direction = RecalculateDirectionOnHitWall(input);
            if (direction == Vec3{}) return false;
        }
        // At a head scale of 1, a distance of 1.2 is walked as 0.5, 0.5 and 0.2.
        heading = Advance(direction, std::min(left, stride));
        left -= stride;
    } while (left > 0);
    // The head turns once a frame, toward the way that the last stride really went.
    if (heading && Length(input) > kTurningInput) TurnToward(*heading);
    return true;
}

// Returns the way that the head went, or nothing where there is no ground at all.
std::optional<Vec3> SnakeMovement::Advance(Vec3 direction, float distance) {
    Vec3 position = Owner().Position();
    const Vec3 ahead = position + Unit(direction) * (snake->HeadScale() * kStride);
    const std::optional<RayHit> ground = ProbeDown(ahead, kGroundProbe, environmentMask);
    if (!ground) return std::nullopt;
    if (IsShut(ground)) {
        direction = RecalculateDirectionOnNoGround(direction);
    } else {
        // The height comes from the ground half a head scale ahead, so the head starts to rise
        // before it reaches a slope.
        position.y = ground->point.y + snake->HeadScale();
    }
    Owner().SetPosition(position + Unit(direction) * distance);
    return direction;
}

std::optional<RayHit> SnakeMovement::ProbeAhead(Vec3 direction) const {
    return Physics::Raycast({Owner().Position(), direction}, snake->HeadScale() * kWallReach,
                            environmentMask);
}

void SnakeMovement::TurnToward(Vec3 direction) {
    // The share reaches 1 in a frame of 0.02 seconds, so the turn is close to immediate.
    Owner().SetRotation(Slerp(rbd->Rotation(), LookAlong(direction), Time::Delta() * kTurnRate));
}

Vec3 SnakeMovement::ConvertVector(Vec3 originalVector) const {
    const Ref<Camera> camera = Camera::Main();
    // Turning keeps the input's length, which the turning threshold needs. Without a camera the
    // input is zero and the head stays where it is.
    return camera ? TurnAboutY(Yaw(camera->Owner().Rotation())) * originalVector : Vec3{};
}

Vec3 SnakeMovement::RecalculateDirectionOnHitWall(Vec3 firstDir) const {
    // The first open angle in the list wins, so its order is the order of preference. A zero
    // vector tells the caller that there is none.
    for (const int angle : angles) {
        const Vec3 turned = TurnAboutY(static_cast<float>(angle)) * firstDir;
        if (!IsShut(ProbeAhead(turned))) return turned;
    }
    return {};
}

Vec3 SnakeMovement::RecalculateDirectionOnNoGround(Vec3 initialDir) const {
    for (const int angle : angles) {
        const Vec3 turned = TurnAboutY(static_cast<float>(angle)) * initialDir;
        const Vec3 ahead = Owner().Position() + Unit(turned) * kEdgeProbeAhead;
        const std::optional<RayHit> ground = ProbeDown(ahead, kEdgeProbe, environmentMask);
        // Missing ground rules a direction out just as shut ground does.
        if (ground && !IsShut(ground)) return turned;
    }
    return {};
}

float SnakeMovement::CurrentSpeed() const {
    const bool boosted = BoosterManager::Instance().SpeedBoost.IsOn();
    // During a hit this factor is 0, and with it the whole speed.
    float factor = speedHit * RewardManager::Require().speedReward.Get();
    if (snake->HasFever()) factor *= kFeverSpeed;
    if (boosted) factor *= kBoostedSpeed;
    // With the booster a full snake gets 1.5 * 1.2 = 1.8, not 2.25. In a fever the snake never
    // counts as full.
    if (snake->CapacityFull()) factor *= boosted ? kFullBoostedSpeed : kFullSpeed;
    const float lengthLevel = static_cast<float>(snake->data->SnakeLength->GetLevel());
    // Level 5 of the length option adds 1.5 to the speed before the factors apply.
    return factor * (snake->data->SnakeSpeed->GetValue() + kSpeedPerLengthLevel * lengthLevel);
}

Task SnakeMovement::DoMovement(Ref<Object> from, Ref<Object> to, std::function<void()> onMoveFinished) {
    // This also stops the frame step from updating the speed, so the walks below use the last one
    // that it worked out.
    blockInput = true;
    while (!HasReached(from->Position())) {
        // The height is dropped so that the head does not tilt toward the point.
        TurnToward(IgnoreY(from->Position() - Owner().Position()));
        WalkToward(from->Position());
        co_await NextFrame();
    }

    const Vec3 start = Owner().Position();
    const Vec3 landing = to->Position() + kLandingOffset;
    // At 0.4 of the way a second the flight takes 2.5 seconds, and 10 radians a second make that
    // about four turns.
    for (float seconds = 0; seconds * kCorkscrewPace <= 1;) {
        const float angle = seconds * kCorkscrewSpin;
        const Vec3 swing =
            Vec3(std::cos(angle), std::sin(angle), 0) * (snake->HeadScale() * kCorkscrewRadius);
        Owner().SetPosition(Lerp(start, landing, seconds * kCorkscrewPace) + swing);
        seconds += Time::Delta();
        co_await NextFrame();
    }

    // The last swing is still off the straight line, so the head is set down exactly.
    Owner().SetPosition(landing);
    while (!HasReached(landing + kWalkOn)) {
        WalkToward(landing + kWalkOn);
        co_await NextFrame();
    }
    // Input is freed before the callback, which may therefore block it again.
    blockInput = false;
    if (onMoveFinished) onMoveFinished();
}

bool SnakeMovement::HasReached(Vec3 point) const {
    // A head scale away counts as there, because a walk by shares of what is left only creeps up
    // on its goal.
    return Length(IgnoreY(point - Owner().Position())) <= snake->HeadScale();
}

// Covers a share of what is left, so it slows as it arrives and never overshoots.
void SnakeMovement::WalkToward(Vec3 point) {
    const Vec3 position = Owner().Position();
    Owner().SetPosition(Lerp(position, {point.x, position.y, point.z}, speed * Time::Delta()));
}

void SnakeMovement::OnAdOpen(AdKind adUnit) {
    BlockForAd(adUnit, true);
}

void SnakeMovement::OnAdClosed(AdKind adUnit) {
    BlockForAd(adUnit, false);
}

void SnakeMovement::BlockForAd(AdKind adUnit, bool blocked) {
    if (adUnit != AdKind::Interstitial) return;
    // The stick is reset when the ad opens and again when it closes, so that an old push does not
    // steer the snake afterwards.
    Joystick::ResetAxes();
    blockInput = blocked;
}

Task SnakeMovement::Hit() {
    speedHit = 0;
    // Measured in frame time, so the stop lasts until the first frame at or past half a second.
    for (float t = 0; t < kHitSeconds; t += Time::Delta()) co_await NextFrame();
    speedHit = 1;
}

}  // namespace coil
