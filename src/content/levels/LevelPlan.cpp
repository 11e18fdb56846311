/*
 * Reads a level's JSON into a LevelPlan and rejects levels that could not be played. ReadLevel
 * settles name, type, theme and coast first, because placements, gates and events are checked
 * against them. It then reads the things shared by all types and hands over to the reader for the
 * level's type. Errors are reported through Fail on the field at fault, and the code after a check
 * counts on Fail not returning.
 */
#include "content/levels/LevelPlan.h"

#include <cctype>

#include "content/levels/PlacementReader.h"
#include "levels/LevelEvent.h"
#include "levels/LevelLoaderAsync.h"
#include "platform/core/Json.h"

namespace coil {
namespace {

using Type = LevelPlan::Type;

// Each piece of the coast becomes a wall, so curves get few of them.
constexpr float kDegreesPerWall = 14;
// For the drawn edge, which costs no walls: a quarter turn gets about 15 pieces instead of six or
// seven.
constexpr float kDegreesPerFacet = 6;
constexpr float kDefaultRounding = 3;
// Room for the snake to land and walk on, and for the way out.
constexpr float kShortestIsland = 14;
constexpr float kGateClearance = 4;

Type ReadType(const Json& field, const std::string& levelName) {
    const auto type =
        field.OneOf<Type>({{"crowd", Type::Enemies}, {"boss", Type::Boss}, {"tutorial", Type::Tutorial}});
    // The progress bar knows a boss level by its name.
    if ((type == Type::Boss) != LevelLoaderAsync::IsBossLevel(levelName)) {
        field.Fail("boss levels, and only they, have \"Boss\" in their name");
    }
    return type;
}

float ReadShare(const Json& field) {
    const auto share = field.As<float>();
    if (share <= 0 || share > 1) field.Fail("expected a share above 0, up to 1");
    return share;
}

std::shared_ptr<const LevelTheme> ReadTheme(const Json& field, const LevelThemes& themes) {
    const auto found = themes.find(field.As<std::string>());
    if (found == themes.end()) field.Fail("there is no such theme in tuning/themes.json");
    return found->second;
}

void ReadCoast(const Json& file, LevelPlan& plan) {
    const Json outline = file["outline"];
    const float rounding = file.Get("rounding", kDefaultRounding);
    // The default passes this check, so a failure here means that the file has the field.
    if (rounding < 1) file["rounding"].Fail("expected at least 1");
    const auto corners = outline.ListOf<Vec2>();
    plan.coast = Coastline(corners, rounding, kDegreesPerWall);
    plan.smoothCoast = Coastline(corners, rounding, kDegreesPerFacet);

    // The ends of the island along x = 0 become nearZ and farZ, on which the camp, gates and
    // jetties depend.
    const auto axis = plan.coast.AlongZ(0);
    if (!axis || axis->to - axis->from < kShortestIsland) {
        outline.Fail(fmt::format("the island must run along x = 0 for at least {} units", kShortestIsland));
    }
    plan.nearZ = axis->from;
    plan.farZ = axis->to;
    // Tests both sides of the camp halfway along its depth; a negative depth would put them in the
    // sea.
    for (const float x : {-kCampHalfWidth, kCampHalfWidth}) {
        if (plan.coast.Depth({x, plan.nearZ + kCampDepth / 2}) < 0) {
            outline.Fail("the near end is too narrow");
        }
    }
}

float ReadGate(const Json& field, const LevelPlan& plan) {
    const auto z = field.As<float>();
    // Needs nearZ and farZ, so the coast must have been read already.
    if (z < plan.nearZ + kCampDepth + kGateClearance || z > plan.farZ - kGateClearance) {
        field.Fail("a gate stands between the camp and the way out, clear of both");
    }
    return z;
}

EventPlan ReadEvent(const Json& entry, const LevelPlan& plan, PlacementReader& placements) {
    entry.AllowOnly({"share", "text", "icon", "gate", "things"});
    EventPlan event{.share = ReadShare(entry["share"]),
                    .text = entry.Get<std::string>("text"),
                    .icon = Sprite::Read(entry["icon"])};
    // Read before the gate is looked at, since an event without a gate is valid only if it has
    // things.
    for (const Json& thing : entry.ItemsOf("things")) placements.ReadEventThings(thing, event);
    if (entry.Has("gate")) {
        event.gate = ReadGate(entry["gate"], plan);
        // A place on the ground, as (x, z). A gate takes precedence over things.
        event.sight = {0, *event.gate};
    } else if (event.things.empty()) {
        entry.Fail("an event needs a gate or things");
    } else {
        event.sight = event.things.front().at;
    }
    return event;
}

// The share of the goal that can be eaten once so many events have fired.
float ReachableShare(const LevelPlan& plan, size_t fired) {
    // Past the far end, so that everything counts as reachable when no gate is left. Events
    // without a gate leave the limit as it is.
    float shutAt = plan.farZ + 1;
    for (const EventPlan& event : std::span(plan.events).subspan(fired)) {
        shutAt = std::min(shutAt, event.gate.value_or(shutAt));
    }
    auto goal = std::ssize(plan.crowd);
    auto reachable =
        std::ranges::count_if(plan.crowd, [&](const auto& one) { return one.position.z < shutAt; });
    for (const EventPlan& event : std::span(plan.events).first(fired)) {
        goal += event.addedToGoal;
        const auto isOpen = [&](const ThingPlan& thing) { return thing.at.y < shutAt; };
        // An event's creatures count in full or not at all: one thing beyond the gate rules out
        // the whole addition, though the goal still grows by it.
        if (std::ranges::all_of(event.things, isOpen)) reachable += event.addedToGoal;
    }
    // The goal is above zero because ReadCrowdLevel rejects an empty crowd before it reads the
    // events.
    return static_cast<float>(reachable) / static_cast<float>(goal);
}

void ReadEvents(const Json& file, LevelPlan& plan, PlacementReader& placements) {
    const std::vector<Json> entries = file.ItemsOf("events");
    if (entries.size() > LevelEvent::kMostPerLevel) {
        file["events"].Fail(
            fmt::format("the progress bar has room for {} markers", LevelEvent::kMostPerLevel));
    }
    // All are read before any is checked, since ReachableShare also looks at the gates of later
    // events.
    for (const Json& entry : entries) plan.events.push_back(ReadEvent(entry, plan, placements));
    for (size_t i = 0; i < entries.size(); ++i) {
        const float share = plan.events[i].share;
        // Equal shares are refused too, so no two events fall due at the same moment.
        if (i > 0 && share <= plan.events[i - 1].share) entries[i]["share"].Fail("events come in order");
        if (share >= plan.completeTarget) entries[i]["share"].Fail("the level is complete by then");
        // Exactly i events have fired before this one, so its own gate still counts as shut.
        if (share > ReachableShare(plan, i)) entries[i]["share"].Fail("too few creatures can be reached");
    }
}

void ReadCrowdLevel(const Json& file, LevelPlan& plan, PlacementReader& placements) {
    file.AllowOnly({"type", "theme", "outline", "rounding", "complete", "things", "groups", "events"});
    // The groups come before the events, whose shares are checked against the size of the crowd.
    for (const Json& group : file["groups"].Items()) placements.ReadGroup(group, plan.crowd);
    if (plan.crowd.empty()) file["groups"].Fail("a crowd level needs a crowd");
    ReadEvents(file, plan, placements);
}

void ReadBossLevel(const Json& file, const PlacementReader& placements) {
    file.AllowOnly({"type", "theme", "outline", "rounding", "complete", "things"});
    // Counts bosses among the things that ReadLevel has already read through the same reader.
    if (placements.Bosses() == 0) file["things"].Fail("a boss level needs a boss");
}

void ReadTutorial(const Json& file, LevelPlan& plan, PlacementReader& placements) {
    file.AllowOnly({"type", "theme", "outline", "rounding", "complete", "things", "lessons"});
    for (const Json& entry : file["lessons"].Items()) {
        // The reference lasts only until the next emplace_back, which may move the list.
        LessonPlan& lesson = plan.lessons.emplace_back(LessonPlan{.at = entry.Get<Vec2>("at")});
        placements.ReadThings(entry, lesson.things);
    }
    if (plan.lessons.size() != 2) file["lessons"].Fail("the tutorial has two groups");
}

}  // namespace

LevelPlan ReadLevel(std::string name, const Json& file, const LevelThemes& themes, const Content& content) {
    // Saved keys put the level's index right after its name.
    if (std::isdigit(static_cast<unsigned char>(name.back()))) file.Fail("the name must not end in a digit");

    LevelPlan plan{.name = std::move(name)};
    plan.type = ReadType(file["type"], plan.name);
    plan.theme = ReadTheme(file["theme"], themes);
    // Has to be known before the events are read, since each must fall due below it.
    if (file.Has("complete")) plan.completeTarget = ReadShare(file["complete"]);
    ReadCoast(file, plan);

    // Created after the coast is in the plan. One reader serves the whole level, so what it has
    // counted carries over into the switch.
    PlacementReader placements(content, plan);
    for (const Json& entry : file.ItemsOf("things")) placements.ReadThings(entry, plan.things);
    switch (plan.type) {
        case Type::Enemies: ReadCrowdLevel(file, plan, placements); break;
        case Type::Boss: ReadBossLevel(file, placements); break;
        case Type::Tutorial: ReadTutorial(file, plan, placements); break;
    }
    return plan;
}

}  // namespace coil
