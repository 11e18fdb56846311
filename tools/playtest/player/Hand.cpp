/*
 * Turns wishes into pointer events that wait in one queue until they are due. Steer, Aim and Rest
 * are called frame by frame and change `heading` and `grip` at once, while the game hears of it
 * only when Step sends the events. Tap and Drag let go of the stick first, then queue a whole
 * gesture.
 */
#include "playtest/player/Hand.h"

#include "platform/core/Screen.h"
#include "platform/core/Time.h"
#include "platform/input/Joystick.h"
#include "platform/scene/World.h"
#include "platform/ui/Canvas.h"
#include "playtest/player/Plane.h"

namespace coil::playtest {
namespace {

using Phase = PointerEvent::Phase;

// Reaching for a spot, pressing it, and seeing what came of that.
constexpr float kReachSeconds = 0.2f;
constexpr float kPressSeconds = 0.08f;
constexpr float kPauseSeconds = 0.15f;
constexpr float kDragSeconds = 0.4f;
constexpr int kDragMoves = 12;
// The stick is further than this from where the finger put it when the game has taken it away.
constexpr float kSlip = 0.3f;
// Up the middle of the screen, in order of comfort.
constexpr std::array kGripHeights{0.25f, 0.55f, 0.7f};

// Empty when the canvas blocks all three heights. The stick is then not taken, and the next Steer
// tries again.
std::optional<Vec2> FreeSpot() {
    for (const float height : kGripHeights) {
        const Vec2 spot = Screen::Size() * Vec2(0.5f, height);
        if (!Canvas::IsBlockedAt(spot)) return spot;
    }
    return std::nullopt;
}

}  // namespace

// The finger goes down only once the heading has come round, so the snake does not set off the
// wrong way. A stick already held keeps steering during the turn.
void Hand::Steer(Vec2 direction) {
    const bool aligned = TurnToward(direction);
    if (!grip && aligned) TakeStick();
    if (grip) Plan(0, Phase::Move, *grip + heading * reach, heading);
}

void Hand::Aim(Vec2 direction) {
    Rest();
    TurnToward(direction);
}

void Hand::Rest() {
    if (grip) Plan(0, Phase::Up, *grip + heading * reach);
    grip.reset();
}

// At 60 frames a second the limit is 9 degrees a frame, so a turn of 30 degrees gets there on the
// fourth call.
bool Hand::TurnToward(Vec2 direction) {
    const float wanted = AngleBetween(heading, direction);
    const float most = kTurnRate * Time::RealDelta();
    heading = glm::normalize(Turned(heading, std::clamp(wanted, -most, most)));
    return std::abs(wanted) <= most;
}

void Hand::TakeStick() {
    const Ref<Joystick> rig = World::FindFirst<Joystick>();
    // Waits for the queue to empty, so that an earlier release or tap is finished before the
    // finger goes down again.
    if (!rig || !planned.empty()) return;
    grip = FreeSpot();
    reach = rig->reach * Canvas::PixelsPerUnit();
    if (grip) Plan(0, Phase::Down, *grip);
}

void Hand::Tap(Vec2 point) {
    Rest();
    Plan(kReachSeconds, Phase::Down, point);
    Plan(kReachSeconds + kPressSeconds, Phase::Up, point);
    // The hand is free 0.58 seconds after the call: 0.15 to react, 0.2 to reach, 0.08 to press and
    // 0.15 of pause.
    busyUntil = planned.back().due + kPauseSeconds;
}

void Hand::Drag(Vec2 from, Vec2 to) {
    Rest();
    Plan(kReachSeconds, Phase::Down, from);
    for (int move = 1; move <= kDragMoves; ++move) {
        const float share = static_cast<float>(move) / kDragMoves;
        Plan(kReachSeconds + kPressSeconds + kDragSeconds * share, Phase::Move, Lerp(from, to, share));
    }
    // One press time after the last move, so the finger rests on the target before it lifts.
    Plan(kReachSeconds + kDragSeconds + 2 * kPressSeconds, Phase::Up, to);
    busyUntil = planned.back().due + kPauseSeconds;
}

bool Hand::IsBusy() const {
    return Time::RealNow() < busyUntil;
}

// Counts each queued motion as one frame of steering. At 60 frames a second a steady stick has
// about 9 on their way, which makes 0.15 units.
Vec2 Hand::Drift() const {
    Vec2 sum{};
    for (const Motion& motion : planned) sum += motion.stick;
    return sum * Time::Delta();
}

void Hand::Plan(float extraSeconds, Phase phase, Vec2 point, Vec2 stick) {
    planned.push_back({Time::RealNow() + kReactionSeconds + extraSeconds, {phase, point}, stick});
}

void Hand::Step() {
    // Compares before sending, while `sentStick` is still what the game last received.
    if (sentStick != Vec2{} && Distance(sentStick, Joystick::Axes()) > kSlip) Rest();
    for (; !planned.empty() && planned.front().due <= Time::RealNow(); planned.pop_front()) {
        Input::Send(planned.front().event);
        sentStick = planned.front().stick;
    }
}

void Hand::Withdraw() {
    Input::Send(PointerEvent{Phase::Up, Input::PointerPosition()});
    for (const Finger& finger : Input::Fingers()) {
        Input::Send(PointerEvent{Phase::Up, finger.position, finger.id});
    }
    for (int key = 0; key <= static_cast<int>(Key::Other); ++key) Input::Send(KeyEvent{Key{key}, false});
    *this = {};
}

}  // namespace coil::playtest
