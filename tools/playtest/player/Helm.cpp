/*
 * Steers the head by way of the hand, on a chart that it keeps up to date. Look must run first in
 * a frame, because HeadFor and StopAt measure from the `head` it predicts.
 */
#include "playtest/player/Helm.h"

#include "levels/EnemyLevelSetup.h"
#include "levels/LevelEvent.h"
#include "levels/LevelStructure.h"
#include "platform/core/Time.h"
#include "playtest/player/Hand.h"
#include "playtest/player/Plane.h"
#include "snake/Snake.h"
#include "snake/SnakeMovement.h"

namespace coil::playtest {
namespace {

// Progress events open gates, and so may the way out when it appears.
int ChangesTo(const LevelStructure& level) {
    const auto reached =
        std::ranges::count_if(level.levelEvents, [](auto event) { return event->Reached(); });
    return static_cast<int>(reached) + level.enemyLevelSetup->nextLevelPrefab->IsActive();
}

}  // namespace

void Helm::Look(const LevelStructure& level) {
    const Snake& snake = Snake::Require();
    // A survey casts rays for every cell it reaches, so it is repeated only for another level or
    // when the count of changes differs.
    if (charted.Get() != &level || chartedChanges != ChangesTo(level)) {
        charted = level;
        chartedChanges = ChangesTo(level);
        chart.Survey(level, snake.Owner().Position());
    }
    const Vec2 ahead = OnMap(snake) + hand.Drift() * Speed();
    // A prediction that lies behind a wall is dropped for the present position.
    head = chart.IsClear(OnMap(snake), ahead) ? ahead : OnMap(snake);
}

Vec2 Helm::Heading() const {
    return hand.Heading();
}

float Helm::Speed() const {
    return Snake::Require().snakeMovement->speed;
}

void Helm::Steer(Vec2 direction) {
    hand.Steer(direction);
}

void Helm::HeadFor(Vec2 goal) {
    const Vec2 way = chart.NextWaypoint(head, goal) - head;
    // A point inside the tightest circle that the head can make would be orbited for ever.
    const float turningRadius = Speed() / Hand::kTurnRate;
    const float turn = std::min(std::abs(AngleBetween(Heading(), way)), kPi / 2);
    // A point at this angle lies on the turning circle when its distance is 2r sin(turn). With a
    // radius of 1, that is 1 at 30 degrees, and 2 from 90 degrees on. For anything nearer, the
    // hand lets go and turns first.
    if (Length(way) < 2 * turningRadius * std::sin(turn)) return hand.Aim(way);
    hand.Steer(way);
}

bool Helm::StopAt(Vec2 goal, float within) {
    // Never less than one frame's travel, or the head could step over the goal again and again.
    const bool there = Distance(head, goal) <= std::max(within, Speed() * Time::Delta());
    if (there) {
        Rest();
    } else {
        HeadFor(goal);
    }
    return there;
}

void Helm::Rest() {
    hand.Rest();
}

}  // namespace coil::playtest
