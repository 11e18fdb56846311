/*
 * Fills each island with a flood of short physics rays to show that its wall keeps the sea out and
 * that its events open the way to the exit. A second test drives snakes of chosen length and speed
 * against that wall. Both measure in the level's own space, where the coast outline is given, so
 * one tolerance serves islands of different scale. A level has to be launched before the helpers
 * are called, since they ask the current level for its plan and its transform.
 */
#include <set>

#include "crowd/Eatable.h"
#include "economy/boosters/BoosterManager.h"
#include "economy/upgrades/UpgradeConfigData.h"
#include "foundation/Layers.h"
#include "levels/LevelEvent.h"
#include "levels/UpgradeTrigger.h"
#include "platform/physics/Physics.h"
#include "support/LevelTest.h"

namespace coil {
namespace {

// The step of the flood, in the level's own units. Explore also uses it as tolerance: a cell may
// lie up to 0.5 out to sea before it counts as a leak.
constexpr float kCell = 0.5f;

// Rows count from 0, so a table of 30 rows gives 29, the value that is stored for a finished
// upgrade.
int LastRow(const UpgradeConfigData& option) {
    return static_cast<int>(option.upgrade.size()) - 1;
}

class IslandTest : public LevelTest {
protected:
    using Cell = std::pair<int, int>;

    const LevelPlan& Plan() const { return content->levels->plans.at(TheLevel().scene); }
    // Positive on land and negative out at sea. ToLocal takes the level's scale out first, so the
    // result can be held against the outline in the plan.
    float DepthOf(const Object& object) const {
        const Vec3 local = TheLevel().Owner().ToLocal(object.Position());
        return Plan().coast.Depth(OnMap(local));
    }

    // The grid lies askew of the round numbers that walls are put at.
    Vec3 PlaceOf(Cell cell) const {
        // The shift is under half a cell, so CellOf rounds it away again: x = 3 becomes 3.13 * 0.5
        // = 1.565, and 1.565 / 0.5 rounds back to 3.
        return TheLevel().Owner().ToWorld(Vec3(cell.first + 0.13f, 1, cell.second + 0.17f) * kCell);
    }
    Cell CellOf(Vec3 place) const {
        const Vec3 local = TheLevel().Owner().ToLocal(place) / kCell;
        return {std::lround(local.x), std::lround(local.z)};
    }

    // Everywhere that rays lead from the spawn point. It fails at the first step into the sea.
    std::set<Cell> Explore() const {
        // The last cell added is the first one taken. The order has no effect on the set that
        // comes out, but it decides which leak is reported.
        std::vector<Cell> open{CellOf(TheLevel().spawnPoint->Position())};
        std::set<Cell> reached(open.begin(), open.end());
        while (!open.empty()) {
            const auto [x, z] = open.back();
            open.pop_back();
            if (Plan().coast.Depth(Vec2(x, z) * kCell) < -kCell) {
                ADD_FAILURE() << "the wall leaks at " << x * kCell << ", " << z * kCell;
                break;
            }
            for (const Cell& next : {Cell{x + 1, z}, {x - 1, z}, {x, z + 1}, {x, z - 1}}) {
                const Vec3 from = PlaceOf({x, z}), step = PlaceOf(next) - from;
                // The ray is exactly one step long and sees the wall layer alone, so creatures and
                // ground do not stop the flood.
                if (Physics::Raycast({from, step}, Length(step), layers::kWall)) continue;
                // A cell goes on the stack just when it is new. Without this check two neighbours
                // would send the flood back and forth for ever.
                if (reached.insert(next).second) open.push_back(next);
            }
        }
        return reached;
    }
};

TEST_F(IslandTest, EveryLevelIsWalledInAndAllOfItOpensUp) {
    Boot();
    const int count = static_cast<int>(content->levels->controlLevels.size());
    EXPECT_EQ(count, std::ssize(content->levels->plans));
    for (int index = 0; index < count; ++index) {
        LaunchAtLevel(index);
        SCOPED_TRACE(TheLevel().scene);
        const Cell wayOut = CellOf(TheSetup().nextLevelPrefab->Position());
        for (const Ref<LevelEvent> event : TheLevel().levelEvents) {
            // Checked before the event fires: one that hides something must find the exit still
            // shut off, and one that hides nothing must find it open. Events therefore have to be
            // fired in their order.
            EXPECT_EQ(Explore().contains(wayOut), event->ObjectsToHide.empty());
            event->InstantActivate();
        }

        const std::set<Cell> reached = Explore();
        EXPECT_TRUE(reached.contains(wayOut));
        for (const EnemyConfig& config : Plan().crowd) {
            EXPECT_TRUE(reached.contains(CellOf(TheLevel().Owner().ToWorld(config.position))));
        }
        if (index == 0) continue;
        EXPECT_TRUE(reached.contains(CellOf(TheLevel().deliver->Owner().Position())));
        EXPECT_TRUE(reached.contains(CellOf(TheLevel().upgrade->Owner().Position())));
    }
}

TEST_F(IslandTest, NeitherTheFastestNorTheLargestSnakeNorItsPreyGetsOut) {
    // A long frame carries a fast snake farther in one step, which makes it harder for a wall to
    // hold.
    frameSeconds = 1.0f / 30;
    Boot();
    const int fastest = LastRow(*content->speedUpgrade), largest = LastRow(*content->lengthUpgrade);
    struct Case {
        int level, length;
        bool boosted;
    };
    for (const auto& [level, length, boosted] : {Case{kMeadow, 0, false},
                                                 {kMeadow, largest, false},
                                                 {7, 10, false},
                                                 {30, 35, false},
                                                 {150, largest, true}}) {
        SCOPED_TRACE(fmt::format("level {}, length {}{}", level, length, boosted ? ", boosted" : ""));
        Store("SPEED_Speed", fastest);
        Store("LENGTH_Length", length);
        LaunchAtLevel(level);
        if (boosted) BoosterManager::Instance().LenghtBoost.ActivateBooster();
        const Vec3 start = TheSnake().Owner().Position();
        for (int leg = 0; leg < 12; ++leg) {
            // 2.4 radians is about 137 degrees, so the twelve headings spread round the circle
            // without repeating. Leg 0 has angle 0 and steers to (0, 1), straight along z.
            const float angle = 2.4f * static_cast<float>(leg);
            Steer({std::sin(angle), std::cos(angle)});
            // Larger islands take longer to cross: a scale of 1 gives 1.75 seconds a leg, a scale
            // of 8 gives 3.5.
            Seconds(1.5f + LevelScale() / 4);
            ASSERT_GT(DepthOf(TheSnake().Owner()), -0.05f);
            // The first leg leads up the island. A head too large to find the ground ahead stands still.
            if (leg == 0) {
                EXPECT_GT(Distance(start, TheSnake().Owner().Position()), LevelScale());
            }
        }
        // Looks at the creatures that are left after the drive. They get no tolerance, unlike the
        // head, which may be 0.05 past the coast.
        for (const auto& creature : TheSetup().Owner().AllInChildren<Eatable>()) {
            EXPECT_GT(DepthOf(creature->Owner()), 0) << creature->Owner().Name();
        }
    }
}

}  // namespace
}  // namespace coil
