/*
 * Gives level tests a game whose tutorial is already marked as finished in the store, with helpers
 * to step into zones and out again.
 */
#pragma once

#include "content/levels/Levels.h"
#include "levels/CameraFollow.h"
#include "levels/DeliverTrigger.h"
#include "levels/LevelLoaderAsync.h"
#include "levels/LevelStructure.h"
#include "snake/Snake.h"
#include "support/GameTest.h"

namespace coil {

// The real game, past its tutorial.
class LevelTest : public GameTest {
protected:
    static constexpr int kMeadow = 1, kOrchard = 2, kSlimeBoss = 4, kBlossom = 13;

    LevelTest() { SkipTutorial(); }

    static LevelLoaderAsync& Loader() { return LevelLoaderAsync::Require(); }
    float LevelScale() const { return TheLevel().Owner().LocalScale().x; }

    void StandIn(const Component& zone) { PutSnakeAt(zone.Owner().Position()); }
    void StepOut() {
        PutSnakeAt(TheLevel().Owner().ToWorld({0, 0, -12}));
        Seconds(0.1f);
    }
    void WaitForCamera() {
        // Gives a camera tour that was just asked for time to begin; otherwise the wait could end
        // before it starts.
        Frames(2);
        ASSERT_TRUE(Until([] { return !CameraFollow::Require().tutorial; }));
    }
};

}  // namespace coil
