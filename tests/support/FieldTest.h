#pragma once

#include "snake/Snake.h"
#include "snake/SnakeData.h"
#include "snake/SnakeMovement.h"
#include "snake/SnakeSize.h"
#include "support/GameTest.h"

namespace coil {

class Eatable;

// The real game, with the snake moved to an empty field well clear of the level.
class FieldTest : public GameTest {
protected:
    static constexpr Vec3 kField{0, 0, -300};

    // On the first level after the tutorial.
    void LaunchOnField();
    // Places are measured from the middle of the field.
    void AddWall(Vec3 place, Vec3 size);
    // A creature that stands still.
    Eatable& AddBait(Vec3 place);
    // Steers in a circle to the left, through so many degrees, from heading up the screen.
    void SteerRound(float radius, float degrees);

    Vec3 HeadPlace() const { return TheSnake().Owner().Position() - kField; }
    SnakeSize& Belly() const { return *TheSnake().snakeBelly; }
    SnakeData& Upgrades() const { return *TheSnake().data; }
    SnakeMovement& Movement() const { return *TheSnake().snakeMovement; }

private:
    int baits = 0;
};

}  // namespace coil
