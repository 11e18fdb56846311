#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "content/Content.h"
#include "content/levels/Coastline.h"
#include "content/levels/LevelTheme.h"
#include "levels/EnemyLevelSetup.h"
#include "platform/ui/Sprite.h"

// A level file once it has been read and checked. Everything is in the level's units, and its origin is
// the middle of the field.
namespace coil {

// The camp is the sandy safe area at an island's near end.
inline constexpr float kCampDepth = 6.2f;
inline constexpr float kCampHalfWidth = 5.6f;

struct ThingPlan {
    std::string name;
    Vec2 at{};
    float turn = 0;
    float scale = 1;
    ThingBuilder build;
};

// One of the tutorial's two groups.
struct LessonPlan {
    Vec2 at{};
    std::vector<ThingPlan> things;
};

struct EventPlan {
    float share = 0;
    std::string text;
    Sprite icon;
    // The z of a fence across the island, which the event opens.
    std::optional<float> gate;
    // What the event switches on, and how many of them join the goal.
    std::vector<ThingPlan> things;
    int addedToGoal = 0;
    // Where the camera pans to.
    Vec2 sight{};
};

struct LevelPlan {
    using Type = EnemyLevelSetup::LevelType;

    bool HasCamp() const { return type != Type::Tutorial; }

    std::string name;
    Type type = Type::Enemies;
    std::shared_ptr<const LevelTheme> theme;
    Coastline coast;
    // The same line in finer pieces, for the edges that show.
    Coastline smoothCoast;
    // Where x = 0 meets the near and the far coast.
    float nearZ = 0;
    float farZ = 0;
    float completeTarget = 0.8f;
    std::vector<EnemyConfig> crowd;
    std::vector<ThingPlan> things;
    std::vector<LessonPlan> lessons;
    // By their share.
    std::vector<EventPlan> events;
};

// Throws an `Error` that names the file and the field of a mistake.
LevelPlan ReadLevel(std::string name, const Json& file, const LevelThemes& themes, const Content& content);

}  // namespace coil
