/*
 * Turns a level's plan into live objects: a sun, and one root that holds the connections, the
 * island, the scenery, the enemies, the events and either a camp or the tutorial's lessons. The
 * helpers pass their results on through the LevelStructure and the EnemyLevelSetup, so their order
 * matters. The enemies come before the events, which hang their arrivals under the enemies'
 * object, and before the lessons, which need the way out that was built along with the enemies.
 */
#include "content/levels/LevelScene.h"

#include "content/kit/Theme.h"
#include "content/levels/Camp.h"
#include "content/levels/Gate.h"
#include "content/levels/Island.h"
#include "content/levels/Scenery.h"
#include "content/levels/Zones.h"
#include "content/snake/TutorialObject.h"
#include "crowd/Boss.h"
#include "crowd/MinerHuman.h"
#include "levels/EnvironmentColor.h"
#include "levels/LevelEvent.h"
#include "levels/LevelStructure.h"
#include "platform/render/Light.h"
#include "platform/render/ParticleEffect.h"
#include "ui/tutorial/Tutorial.h"

namespace coil {
namespace {

// How far inland these lie.
constexpr float kEntranceInset = 0.8f;
// Less than kCampDepth, so with a camp the spawn lies on its sand. With nearZ at -20 the entrance
// is at z = -19.2 and the spawn at -16.4.
constexpr float kSpawnInset = 3.6f;
constexpr float kWayOutInset = 2;

// From behind the player's left shoulder.
constexpr Vec3 kSunAngles{52, 28, 0};

// `origin` is the parent's place in the level.
void AddThings(Object& parent, std::span<const ThingPlan> things, Vec2 origin = {}) {
    for (const ThingPlan& thing : things) {
        // Plans give places in the level's units, while a child is placed relative to its parent.
        // A thing at (5, 12) in a lesson at (4, 10) goes to (1, 2) under that lesson.
        Object& object = parent.AddChild(thing.name, OnGround(thing.at - origin));
        object.SetLocalRotation(TurnAboutY(thing.turn));
        object.SetLocalScale(thing.scale);
        // The builder runs last, on an object that already has its place, turn and scale.
        thing.build(object);
    }
}

EnemyLevelSetup& AddEnemies(Object& root, const LevelPlan& plan, const LevelSupplies& supplies) {
    Object& enemies = root.AddChild("Enemies");
    EnemyLevelSetup& setup = enemies.Add<EnemyLevelSetup>();
    setup.currentLevelType = plan.type;
    setup.completeTarget = plan.completeTarget;
    setup.levelConfig = plan.crowd;
    setup.prefabData = supplies.creatures;
    // The way out hangs under the root and not under the enemies, 2 units short of the far coast:
    // with farZ at 30 it stands at z = 28.
    setup.nextLevelPrefab = BuildWayOut(root, kForward * (plan.farZ - kWayOutInset));
    AddThings(enemies, plan.things);
    // The search finds what AddThings has just built, so it has to come after it.
    setup.bosses = enemies.AllInChildren<Boss>();
    return setup;
}

// It hangs in the air for the second that the camera takes to get there.
StylePtr Burst(bool atGate) {
    return MakeStyle({.shape = atGate ? ParticleStyle::Shape::Confetti : ParticleStyle::Shape::Star,
                      .burst = 80,
                      .lifetime = {1.8f, 2.6f},
                      .radius = atGate ? 3.0f : 1.5f,
                      .spread = 70,
                      .speed = {5, 11},
                      .gravity = 3,
                      .drag = 2,
                      .size = {0.45f, 0.8f},
                      .colors = atGate ? std::vector{kWhite, theme::kCoin, theme::kRed, theme::kSky}
                                       : std::vector{kWhite, theme::kCoin}});
}

// One object at the event's sight serves as the camera's target and as the place of the burst.
// What the event brings hangs elsewhere, under the enemies.
LevelEvent& AddEvent(LevelStructure& level, const LevelPlan& levelPlan, const EventPlan& plan) {
    Object& object = level.Owner().AddChild("Event", OnGround(plan.sight));
    LevelEvent& event = object.Add<LevelEvent>();
    event.percentage = plan.share;
    event.description = plan.text;
    event.eventIconOn = plan.icon;
    event.eventIconOff = {"lock"};
    event.cameraTarget = object;
    event.appearFx = object.Add<ParticleEffect>(Burst(plan.gate.has_value()));
    if (plan.gate) BuildGate(level.Owner(), levelPlan.coast, *plan.gate, event);

    Object& arrivals = level.enemyLevelSetup->Owner().AddChild("Arrivals");
    AddThings(arrivals, plan.things);
    // Miners take their ground colours from this level's theme. Doing it here is enough for the
    // things of a plan, since PlacementReader::ReadThings turns away a miner outside an event.
    for (const auto& miner : arrivals.AllInChildren<MinerHuman>()) {
        miner->colorData = levelPlan.theme->grounds;
    }
    // All arrivals share one parent, so the event has a single object to switch on.
    arrivals.SetActive(false);
    event.ObjectsToActivate.emplace_back(arrivals);
    return event;
}

void AddLessons(Scene& scene, EnemyLevelSetup& setup, const LevelPlan& plan) {
    std::vector<Ref<Object>> groups;
    setup.forceGoal = 0;
    for (const LessonPlan& lesson : plan.lessons) {
        groups.emplace_back(setup.Owner().AddChild("Lesson", OnGround(lesson.at)));
        AddThings(*groups.back(), lesson.things, lesson.at);
        // The goal is the number of things in all lessons together: groups of 3 and 5 make 8.
        setup.forceGoal += static_cast<int>(lesson.things.size());
    }
    // Needs at least one lesson, and the way out that AddEnemies has set. With a single lesson,
    // both groups are the same object.
    BuildTutorial(scene, *groups.front(), *groups.back(), *setup.nextLevelPrefab);
}

}  // namespace

void BuildLevelScene(Scene& scene, const LevelPlan& plan, const LevelSupplies& supplies) {
    Object& sun = scene.AddRoot("Sun");
    sun.SetLocalRotation(FromEuler(kSunAngles));
    sun.Add<Light>();

    Object& root = scene.AddRoot(plan.name);
    LevelStructure& level = root.Add<LevelStructure>();
    level.previousConnection = root.AddChild("Entrance", kForward * (plan.nearZ + kEntranceInset));
    level.spawnPoint = root.AddChild("Spawn", kForward * (plan.nearZ + kSpawnInset));
    level.nextConnection = root.AddChild("Exit", kForward * plan.farZ);
    level.land = {OnGround(plan.coast.Lowest()), OnGround(plan.coast.Highest())};
    level.environment = BuildIsland(root, plan);
    BuildScenery(root, plan);
    level.enemyLevelSetup = AddEnemies(root, plan, supplies);
    // The events keep the order of the plan, which is by share.
    for (const EventPlan& event : plan.events) level.levelEvents.emplace_back(AddEvent(level, plan, event));

    if (plan.HasCamp()) {
        BuildCamp(root, plan, supplies.bill);
        if (Tutorial::IsDueAfterFirstLevel()) BuildTutorial(scene);
    } else {
        AddLessons(scene, *level.enemyLevelSetup, plan);
    }
}

}  // namespace coil
