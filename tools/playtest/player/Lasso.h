#pragma once

#include "playtest/player/Prey.h"

namespace coil::playtest {

// One loop around a group: in on a tangent, most of the way round, and then across the snake's own body.
// Going round and round would catch nothing, because the body settles inside the head's track.
class Lasso {
public:
    // Of the widest loop that the body closes with ease.
    static float Radius();

    explicit Lasso(Group group) : group(std::move(group)) {}

    // Steers for one frame. False when the loop has been closed, or given up.
    bool Step(Helm& helm);
    bool IsCircling() const { return stage >= Stage::Circle; }
    bool IsClosing() const { return stage >= Stage::Close; }

private:
    enum class Stage { BackOff, Approach, Circle, Close, FollowThrough, Done };

    void Enter(Stage next);
    void BackOff(Helm& helm);
    void Approach(Helm& helm);
    void Circle(Helm& helm);
    void Close(Helm& helm);
    void FollowThrough(Helm& helm);

    Group group;
    Vec2 center{};
    Stage stage = Stage::BackOff;
    // The way that the head has come in this stage, in loop radii.
    float travelled = 0;
    // 1 anticlockwise and -1 clockwise; 0 until it is chosen.
    float sense = 0;
    float swept = 0;
    Vec2 lastSpoke{};
};

}  // namespace coil::playtest
