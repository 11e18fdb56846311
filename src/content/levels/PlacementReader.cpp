/*
 * Turns the group and thing entries of a level file into placed configs and plans. ReadPlaces lays
 * out the members, CheckOnIsland refuses those off the island, and Claim lets a name be used once.
 * The counters run on from entry to entry within one reader, so the order of the entries decides
 * the numbers in the names and the sizes of the stickmen. Moving or inserting an entry can
 * therefore rename what comes after it, and eaten members are saved by name.
 */
#include "content/levels/PlacementReader.h"

#include "foundation/BrenmarPooledPrefab.h"
#include "platform/core/Json.h"

namespace coil {
namespace {

constexpr int kGroupCount = 9;
constexpr int kLargestGroup = 2000;
// A group of nine has a radius of 0.9, and others are as dense.
constexpr float kRadiusPerRootOfCount = 0.3f;
constexpr float kWallClearance = 0.5f;
// Everybody starts out looking more or less at the player.
constexpr float kFacingThePlayer = 180;
constexpr float kTurnPerUnitAside = -30;

// Of every twenty stickmen three are big and one is a giant.
float StickmanSize(int serial) {
    // The serial runs on across groups. A first group of nine has serials 0 to 8 and one big
    // stickman, number 2; the next has two, 9 and 13; the giant, 18, opens the third.
    switch (serial % 20) {
        case 2:
        case 9:
        case 13: return 1.5f;
        case 18: return 2.2f;
        default: return 1;
    }
}

// The seeds of a sunflower: evenly spread, with no rows to be seen.
Vec2 PlaceInGroup(int member, int count) {
    constexpr float kGoldenAngle = 2.39996f;
    // The formula below would give sqrt(0.3 / 0.3) = 1 and put a lone member on the rim instead of
    // in the middle.
    if (count == 1) return {};
    const float angle = kGoldenAngle * static_cast<float>(member);
    // The root keeps the density even, as area grows with the square of the radius. Of nine
    // members, the first lies at sqrt(0.3 / 8.3) = 0.19 and the last at exactly 1, so the radius
    // given is that of the outermost member.
    const float out = std::sqrt((static_cast<float>(member) + 0.3f) / (static_cast<float>(count) - 0.7f));
    return Vec2(std::sin(angle), std::cos(angle)) * out;
}

float ReadScale(const Json& entry) {
    return entry.Has("scale") ? entry["scale"].Positive() : 1;
}

// A group of things describes its members under "each".
Json ThingOf(const Json& entry) {
    return entry.Has("each") ? entry["each"] : entry;
}

bool JoinsGoal(const Json& thing) {
    // A thing without this key doesn't join.
    return thing.Get("aditional", false);
}

}  // namespace

void PlacementReader::ReadGroup(const Json& entry, std::vector<EnemyConfig>& crowd) {
    entry.AllowOnly({"of", "at", "count", "radius", "scale"});
    const auto id = entry.Get<std::string>("of", "Stickman");
    // A pooled object that can't be eaten is treated like an unknown one.
    const auto isIt = [&](const auto& pooled) { return pooled->ID == id && pooled->eatable; };
    if (std::ranges::none_of(content.pooled, isIt)) entry["of"].Fail("there is no such creature");
    ++groups;
    int member = 0;
    for (const Vec2& place : ReadPlaces(entry, kGroupCount)) {
        EnemyConfig& config = crowd.emplace_back();
        config.poolID = id;
        // The second group of the file starts with a name such as Stickman2_1. The number counts
        // groups of all creatures, not those of this one.
        config.gameObjectName = Claim(fmt::format("{}{}_{}", id, groups, ++member), entry);
        config.position = OnGround(place);
        // A member 0.5 to the right of the group's middle is turned to 180 - 15 = 165 degrees.
        config.rotation =
            TurnAboutY(kFacingThePlayer + kTurnPerUnitAside * (place.x - entry.Get<Vec2>("at").x));
        // The serial moves on only where the mix of sizes applies, so a group with a scale of its
        // own doesn't shift the sizes in later groups.
        config.scale =
            Vec3(id == "Stickman" && !entry.Has("scale") ? StickmanSize(stickmen++) : ReadScale(entry));
    }
}

void PlacementReader::ReadThings(const Json& entry, std::vector<ThingPlan>& things) {
    // In a level that is loaded ahead, these would start before it is theirs to play in.
    const Json thing = ThingOf(entry);
    if (thing.Get<std::string>("kind") == "miner" || JoinsGoal(thing)) thing.Fail("this belongs in an event");
    AddThings(entry, things);
}

void PlacementReader::ReadEventThings(const Json& entry, EventPlan& event) {
    const size_t before = event.things.size();
    AddThings(entry, event.things);
    // Counts what this entry has added: with 4 things before and 9 after, the goal grows by 5.
    if (JoinsGoal(ThingOf(entry))) event.addedToGoal += static_cast<int>(event.things.size() - before);
}

void PlacementReader::AddThings(const Json& entry, std::vector<ThingPlan>& things) {
    const bool isGroup = entry.Has("each");
    // A turn or scale belongs inside "each". Beside it, it would have no effect, so it is refused.
    if (isGroup) entry.AllowOnly({"each", "at", "count", "radius"});
    const Json thing = ThingOf(entry);
    const ThingBuilder build = ReadKind(thing);
    // The counter moves on even when the entry has a name of its own, so naming one thing leaves
    // the numbered names of the others as they were.
    const auto name = thing.Get("name", fmt::format("{}{}", thing.Get<std::string>("kind"), ++thingEntries));
    int member = 0;
    for (const Vec2& place : ReadPlaces(entry, isGroup ? kGroupCount : 1)) {
        things.push_back({.name = Claim(isGroup ? fmt::format("{}_{}", name, ++member) : name, entry),
                          .at = place,
                          .turn = thing.Get("turn", 0.0f),
                          .scale = ReadScale(thing),
                          .build = build});
    }
}

ThingBuilder PlacementReader::ReadKind(const Json& thing) {
    const Json field = thing["kind"];
    const auto kind = field.As<std::string>();
    const auto reader = content.things.find(kind);
    if (reader == content.things.end()) field.Fail("there is no such kind of thing");

    // The ending of the kind's name is what makes a boss here. A new kind of boss has to follow
    // it, or it is neither counted nor kept to boss levels.
    const bool isBoss = kind.ends_with("Boss"), inBossLevel = plan.type == LevelPlan::Type::Boss;
    if (isBoss && !inBossLevel) field.Fail("a boss needs a boss level");
    if (inBossLevel && (kind == "stickman" || kind == "tower")) field.Fail("eating it would count as a hit");
    // Targets are checked like places, in the level's units, before the kind's own reader gets the
    // entry.
    for (const Json& target : thing.ItemsOf("targets")) CheckOnIsland(target.As<Vec2>(), target);
    bosses += isBoss;
    return reader->second(thing);
}

std::vector<Vec2> PlacementReader::ReadPlaces(const Json& entry, int defaultCount) const {
    const int count = entry.Has("count") ? entry["count"].Count(kLargestGroup) : defaultCount;
    // Without a radius, 9 members get 0.3 * 3 = 0.9 and 36 get 1.8.
    const float radius = entry.Get("radius", kRadiusPerRootOfCount * std::sqrt(static_cast<float>(count)));
    std::vector<Vec2> places;
    for (int member = 0; member < count; ++member) {
        places.push_back(entry.Get<Vec2>("at") + PlaceInGroup(member, count) * radius);
        // Every member is checked, not just the middle, so a wide group near the coast fails
        // although its "at" is on land.
        CheckOnIsland(places.back(), entry["at"]);
    }
    return places;
}

void PlacementReader::CheckOnIsland(Vec2 place, const Json& field) const {
    if (plan.coast.Depth(place) < kWallClearance) field.Fail("this is off the island");
}

std::string PlacementReader::Claim(std::string name, const Json& entry) {
    // Crowd members and things share this set, so neither can take a name that the other has.
    if (!names.insert(name).second) entry.Fail(fmt::format("the name \"{}\" is taken", name));
    return name;
}

}  // namespace coil
