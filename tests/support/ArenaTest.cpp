/*
 * Builds a level from a few fields given by the test and puts the running game into it. The scene
 * is defined once the game has booted, and the loader is then told to use nothing else, so moving
 * on leads to the same level again. The other helpers place the snake in that level.
 */
#include "support/ArenaTest.h"

#include "content/levels/Levels.h"
#include "levels/LevelLoaderAsync.h"
#include "levels/LevelStructure.h"
#include "platform/core/Json.h"
#include "snake/MeshGenerator.h"
#include "snake/Snake.h"
#include "snake/SnakeBody.h"

namespace coil {

void ArenaTest::Enter(std::string_view fields, int level) {
    const bool boss = fields.find("Boss") != fields.npos;
    const std::string name = boss ? "ArenaBoss" : "Arena";
    // The fields are pasted in after a comma, so they have to be at least one JSON member, without
    // braces around them.
    const std::string file = fmt::format(
        R"({{"type": "{}", "theme": "meadow", "outline": [[-14, -20], [14, -20], [14, 14], [-14, 14]], {}}})",
        boss ? "boss" : "crowd", fields);
    Store("Level", level);
    Boot();

    const auto catalog = content->levels;
    const LevelPlan plan = ReadLevel(name, Json::Parse(file, name), catalog->themes, *content);
    // Captured by value, because the scene can be built again long after this call has returned.
    World::DefineScene(name, [=](Scene& scene) { BuildLevelScene(scene, plan, catalog->supplies); });
    LevelLoaderAsync::Require().controlLevels = {name};
    ASSERT_TRUE(Until([] { return LevelLoaderAsync::Require().LevelReady(); }));
    Seconds(0.5f);
}

void ArenaTest::Advance() {
    const Ref<LevelStructure> old = TheLevel();
    LevelLoaderAsync::Require().LoadNextLevel();
    LevelLoaderAsync::Require().NextLevel();
    // The reference turns empty when the old level is destroyed, which marks the end of the
    // change.
    ASSERT_TRUE(Until([&] { return !old; }, 20));
}

void ArenaTest::StandAt(Vec2 place) {
    PutSnakeAt(TheLevel().Owner().ToWorld(OnGround(place)));
}

void ArenaTest::CloseLoop(Vec3 middle, float radius) {
    constexpr int kCorners = 12;
    const auto& segments = TheSnake().snakeBodies;
    for (int i = 0; i < kCorners; ++i) {
        // One segment every 30 degrees, so the snake needs at least twelve.
        segments[i]->Owner().SetPosition(middle + TurnAboutY(360.0f * i / kCorners) * kForward * radius);
    }
    First<MeshGenerator>()->GenerateMesh(segments, kCorners + 1);
    TheSnake().UpdateSegments();
    Seconds(0.15f);
}

}  // namespace coil
