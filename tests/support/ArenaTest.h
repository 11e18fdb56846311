#pragma once

#include "crowd/Eatable.h"
#include "platform/scene/World.h"
#include "support/GameTest.h"

namespace coil {

// The real game in a level of the test's own: a square field from -14 to 14, with the camp below it.
class ArenaTest : public GameTest {
protected:
    // Launches the game, again if need be. `fields` are those of a level file.
    void Enter(std::string_view fields, int level = 1);
    // Walks over to the next level, which is the same again.
    void Advance();

    // In the level's units.
    void StandAt(Vec2 place);
    // Closes a loop around a place in the world.
    void CloseLoop(Vec3 middle, float radius = 2);

    template <class T>
    static Ref<T> First() {
        return World::FindFirst<T>();
    }
    template <class T>
    static size_t Count() {
        return World::FindAll<T>().size();
    }
};

}  // namespace coil
