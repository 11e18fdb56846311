#pragma once

#include "content/MainScene.h"

namespace coil {

class Item;

// What assets/tuning/snake.json says, and the bone that the snake carries.
struct SnakeContent {
    struct CameraTuning {
        Vec3 offset;
        float pitch, fieldOfView, speed, distancePerLevel;
    };

    float spacing, initialRadius, incrementalRadius, largestHeadRadius, segmentRadius;
    CameraTuning camera;
    Template<Item> bone;
};

void LoadSnake(Content& content);
// The snake's manager, the camera that follows the snake, and the numbers that float over the world.
void BuildSnake(MainScene& main);

}  // namespace coil
