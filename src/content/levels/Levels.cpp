/*
 * Loads the themes, the level files and the two playing orders into one catalog, then defines a
 * scene for every level and sets up the loader with its bridge and confetti, and the sea.
 * LoadLevels has to run before BuildLevels, which takes the catalog from the content. The catalog
 * is shared with the scene builders, so the plans they refer to live as long as the builders do.
 */
#include "content/levels/Levels.h"

#include "content/MainScene.h"
#include "content/kit/Theme.h"
#include "content/levels/Machine.h"
#include "content/levels/Sea.h"
#include "levels/LevelLoaderAsync.h"
#include "platform/core/Assets.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/ParticleEffect.h"
#include "platform/render/Renderer.h"

namespace coil {
namespace {

constexpr Color kPartyColors[] = {theme::kRed, theme::kVideo, theme::kCoin,
                                  theme::kBuy, theme::kSky,   theme::kPurple};

// Names are checked against the plans, so the catalog must have all its plans before an order is
// read.
std::vector<std::string> ReadOrder(const Json& list, const LevelCatalog& catalog) {
    std::vector<std::string> names;
    for (const Json& entry : list.Items()) {
        const auto found = catalog.plans.find(entry.As<std::string>());
        if (found == catalog.plans.end()) {
            entry.Fail(fmt::format("there is no levels/{}.json", entry.As<std::string>()));
        }
        const LevelPlan::Type type = found->second.type;
        // One comparison covers both mistakes. For the first entry the left side is true, so any
        // other type fails; for later entries it is false, so a second tutorial fails.
        if (names.empty() != (type == LevelPlan::Type::Tutorial)) {
            entry.Fail("the tutorial comes first, and once");
        }
        // One name so far means that this entry is the second, the level that follows the
        // tutorial.
        if (names.size() == 1 && type == LevelPlan::Type::Boss) {
            entry.Fail("the tutorial ends in a crowd level");
        }
        names.push_back(found->first);
    }
    if (names.size() < 2) list.Fail("expected the tutorial and at least one more level");
    return names;
}

// A striped pole, 1 thick and 2 long, that lies along +z and has no size until the snake crosses.
Object& BuildBridge(Scene& scene) {
    constexpr int kStripes = 36;
    constexpr float kStripe = 2.0f / kStripes;
    MeshBuilder mesh;
    for (int i = 0; i < kStripes; ++i) {
        // Odd stripes are white and even ones step through the six party colours: stripes 0 and 12
        // are both red. The 36 stripes hold 18 coloured ones, three full rounds.
        mesh.Paint(i % 2 ? kWhite : kPartyColors[i / 2 % std::size(kPartyColors)]);
        mesh.Cylinder(kUp * (kStripe * static_cast<float>(i)), kUp * (kStripe * static_cast<float>(i + 1)),
                      0.5f);
    }
    Object& bridge = scene.AddRoot("Bridge");
    // The pole is built upward from its foot, and this quarter turn lays it down. The foot is the
    // origin, so a growing scale stretches the bridge away from where it starts.
    bridge.SetLocalRotation(TurnAbout(kRight, 90));
    bridge.SetLocalScale(0);
    bridge.Add<MeshRenderer>(mesh.Build(), MakeMaterial({.gloss = 0.5f}));
    return bridge;
}

// It is played at about ten times the head's scale.
ParticleEffect& BuildConfetti(Scene& scene) {
    const ParticleStyle confetti{.shape = ParticleStyle::Shape::Confetti,
                                 .burst = 120,
                                 .lifetime = {1.4f, 2.2f},
                                 .radius = 0.1f,
                                 .spread = 65,
                                 .speed = {1.2f, 3.4f},
                                 .gravity = 1.6f,
                                 .drag = 1.8f,
                                 .size = {0.05f, 0.09f},
                                 .endSize = 0.6f,
                                 .colors = {std::begin(kPartyColors), std::end(kPartyColors)}};
    return scene.AddRoot("Confetti").Add<ParticleEffect>(MakeStyle(confetti));
}

}  // namespace

void LoadLevels(Content& content) {
    auto catalog = std::make_shared<LevelCatalog>();
    // The themes come first because ReadLevel looks them up by name.
    catalog->themes = ReadThemes(assets::ReadJson("tuning/themes.json"));
    for (const std::string& name : assets::List("levels")) {
        const Json file = assets::ReadJson(fmt::format("levels/{}.json", name));
        // A level goes by its file's name, which is also the name that the orders use and that its
        // scene is defined under.
        catalog->plans.emplace(name, ReadLevel(name, file, catalog->themes, content));
    }
    const Json orders = assets::ReadJson("tuning/level_order.json");
    orders.AllowOnly({"controlLevels", "onlyBossProgression"});
    catalog->controlLevels = ReadOrder(orders["controlLevels"], *catalog);
    catalog->onlyBossProgression = ReadOrder(orders["onlyBossProgression"], *catalog);

    catalog->supplies.creatures = std::make_shared<PrefabData>(PrefabData{content.pooled});
    catalog->supplies.bill = LoadBill(content);
    content.levels = catalog;
    // The first level in the order is the tutorial, so the game starts with its colours. ReadOrder
    // has made sure that there is a first one.
    content.environmentColors = catalog->plans.at(catalog->controlLevels.front()).theme->grounds;
}

void BuildLevels(MainScene& main) {
    const std::shared_ptr<const LevelCatalog> catalog = main.content.levels;
    for (const auto& entry : catalog->plans) {
        // The plan is captured by reference, into a map whose elements don't move. The captured
        // catalog keeps that map alive for scenes built long after this function has returned.
        World::DefineScene(entry.first, [catalog, &plan = entry.second](Scene& scene) {
            BuildLevelScene(scene, plan, catalog->supplies);
        });
    }
    LevelLoaderAsync& loader = main.managers.AddChild("LevelLoader").Add<LevelLoaderAsync>();
    loader.controlLevels = catalog->controlLevels;
    loader.onlyBossProgression = catalog->onlyBossProgression;
    loader.cylinder = BuildBridge(main.scene);
    loader.conffeti = BuildConfetti(main.scene);
    Sea::Build(main.scene.AddRoot("Sea"));
}

}  // namespace coil
