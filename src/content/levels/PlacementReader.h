#pragma once

#include <set>
#include <string>
#include <vector>

#include "content/levels/LevelPlan.h"

namespace coil {

// Reads the entries of a level file that put something on the island. A group comes out the same every
// time, and each of its members gets a name of its own, under which it is saved as eaten.
class PlacementReader {
public:
    // The plan has its type and its coast.
    PlacementReader(const Content& content, const LevelPlan& plan) : content(content), plan(plan) {}

    void ReadGroup(const Json& entry, std::vector<EnemyConfig>& crowd);
    // One thing, or a group of them.
    void ReadThings(const Json& entry, std::vector<ThingPlan>& things);
    void ReadEventThings(const Json& entry, EventPlan& event);

    int Bosses() const { return bosses; }

private:
    void AddThings(const Json& entry, std::vector<ThingPlan>& things);
    ThingBuilder ReadKind(const Json& thing);
    std::vector<Vec2> ReadPlaces(const Json& entry, int defaultCount) const;
    void CheckOnIsland(Vec2 place, const Json& field) const;
    std::string Claim(std::string name, const Json& entry);

    const Content& content;
    const LevelPlan& plan;
    std::set<std::string> names;
    int groups = 0;
    int thingEntries = 0;
    int stickmen = 0;
    int bosses = 0;
};

}  // namespace coil
