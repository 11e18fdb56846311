#pragma once

#include "content/levels/LevelPlan.h"

namespace coil {

class EnvironmentColor;

// The rim is the strip between the walls and the cliff's edge, on which the trees stand.
inline constexpr float kRimWidth = 1.3f;
inline constexpr float kRimHeight = 0.06f;
// The ground is drawn a hair below y = 0, so that sand, shadows and zones can lie on it.
inline constexpr float kTurfHeight = -0.024f;
// Turf and sand end this far past the walls, out of sight under the rim.
inline constexpr float kTurfOverlap = 0.4f;
// Tall enough for the largest head's probes in the smallest level.
inline constexpr float kWallHeight = 12;

// The ground, the cliffs and the surf, and the walls that keep everybody in.
EnvironmentColor& BuildIsland(Object& root, const LevelPlan& plan);

// An unseen wall that lies to the right of the way from one place to another.
Object& AddWall(Object& parent, Vec2 from, Vec2 to, float thickness);

}  // namespace coil
