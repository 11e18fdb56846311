/*
 * Steers one loop as a chain of stages, each of which either steers for the frame or enters the
 * next. Distances are measured in loop radii, so the loop scales with the body. The centre is
 * worked out anew each frame and follows the group, and each stage has a limit on its travel that
 * keeps the chain moving.
 */
#include "playtest/player/Lasso.h"

#include "platform/core/Time.h"
#include "playtest/player/Helm.h"
#include "playtest/player/Plane.h"
#include "snake/Snake.h"
#include "snake/SnakeBody.h"

namespace coil::playtest {
namespace {

// The share of the body that goes round, and the stretch of it that the head then aims at.
constexpr float kBodyInLoop = 0.7f;
constexpr float kNearestAim = 0.5f;
constexpr float kFarthestAim = 0.9f;
constexpr float kSweep = Radians(270);
// How hard it steers back onto the circle.
constexpr float kGrip = 3;

// Until it has seen what the loop caught.
constexpr float kFollowThroughSeconds = 0.25f;

// In loop radii.
constexpr float kRunUp = 1.5f;
constexpr float kOnCircle = 1.15f;
constexpr float kRoomForLoop = 0.5f;
constexpr float kTouching = 0.15f;
constexpr float kLongestBackOff = 3;
constexpr float kLongestApproach = 40;
constexpr float kLongestCircle = 8;
constexpr float kLongestClose = 4;

Vec2 NearestSegmentToAimAt(Vec2 head) {
    const auto& body = Snake::Require().snakeBodies;
    const auto at = [&](float share) { return body.begin() + SaturatingInt(share * std::ssize(body)); };
    const auto distance = [&](Ref<SnakeBody> segment) { return Distance(OnMap(*segment), head); };
    return OnMap(**std::ranges::min_element(at(kNearestAim), at(kFarthestAim), {}, distance));
}

}  // namespace

// The circumference is the looping share of the body: 100 segments spaced 0.1 apart give 7 / 2π,
// or about 1.1.
float Lasso::Radius() {
    const Snake& snake = Snake::Require();
    return kBodyInLoop * snake.Spacing() * static_cast<float>(snake.snakeBodies.size()) / (2 * kPi);
}

bool Lasso::Step(Helm& helm) {
    const std::optional<Vec2> middle = MiddleOf(group);
    if (!middle) return false;
    center = helm.Map().WithRoom(*middle, kRoomForLoop * Radius());
    travelled += helm.Speed() * Time::Delta() / Radius();
    // These are separate tests in the order of the stages, so when one stage ends, the next steers
    // in the same frame.
    if (stage == Stage::BackOff) BackOff(helm);
    if (stage == Stage::Approach) Approach(helm);
    if (stage == Stage::Circle) Circle(helm);
    if (stage == Stage::Close) Close(helm);
    if (stage == Stage::FollowThrough) FollowThrough(helm);
    return stage != Stage::Done;
}

void Lasso::Enter(Stage next) {
    stage = next;
    travelled = 0;
}

void Lasso::BackOff(Helm& helm) {
    const Vec2 spoke = helm.Head() - center;
    if (Length(spoke) > kRunUp * Radius() || travelled > kLongestBackOff) return Enter(Stage::Approach);
    // Close to the centre the spoke is short and the heading outweighs it, so the head curves
    // outward instead of turning sharply.
    helm.Steer(spoke + helm.Heading() * Radius());
}

void Lasso::Approach(Helm& helm) {
    if (travelled > kLongestApproach) return Enter(Stage::Done);
    if (!helm.Map().IsClear(helm.Head(), center)) return helm.HeadFor(center);
    const Vec2 spoke = helm.Head() - center;
    // Chosen once, from the side that the head is already passing on. Choosing again each frame
    // could flip the direction midway.
    if (sense == 0) sense = AngleBetween(spoke, helm.Heading()) > 0 ? 1 : -1;
    if (Length(spoke) < kOnCircle * Radius()) {
        lastSpoke = spoke;
        return Enter(Stage::Circle);
    }
    // From 2 radii away the tangent is 30 degrees off the line to the centre. The return above
    // keeps the length over 1.15 radii, so the arcsine stays defined.
    const Vec2 tangent = Turned(-spoke, -sense * std::asin(Radius() / Length(spoke)));
    const Vec2 ahead = helm.Head() + glm::normalize(tangent) * (kRoomForLoop * Radius());
    helm.Steer(helm.Map().IsClear(helm.Head(), ahead) ? tangent : -spoke);
}

void Lasso::Circle(Helm& helm) {
    const Vec2 spoke = helm.Head() - center;
    // Signed, so movement against the chosen sense is taken off again.
    swept += sense * AngleBetween(std::exchange(lastSpoke, spoke), spoke);
    if (swept > kSweep || travelled > kLongestCircle) return Enter(Stage::Close);
    // Zero on the circle, which leaves a pure tangent. At 1.15 radii it turns about 24 degrees
    // inward, and inside the circle it is negative and turns outward.
    const float inward = std::atan(kGrip * (Length(spoke) / Radius() - 1));
    helm.Steer(Turned(spoke, sense * (kPi / 2 + inward)));
}

void Lasso::Close(Helm& helm) {
    const Vec2 way = NearestSegmentToAimAt(helm.Head()) - helm.Head();
    if (Length(way) < kTouching * Radius() || travelled > kLongestClose) return Enter(Stage::FollowThrough);
    helm.Steer(way);
}

void Lasso::FollowThrough(Helm& helm) {
    // Multiplying by the radius gives back a plain distance, here a quarter second's travel.
    if (travelled * Radius() > kFollowThroughSeconds * helm.Speed()) return Enter(Stage::Done);
    helm.Steer(helm.Heading());
}

}  // namespace coil::playtest
