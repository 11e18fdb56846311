/*
 * Draws the sea, either as an open sheet that travels with the camera or as waters cut to a
 * level's coast. Shore builds its waters once, and Sea asks it whether they reach far enough
 * around the camera before it shows them at the level's place and scale. Sea's scale ties the
 * steps together: Approach moves it toward the played level first, then Float and Spread read it,
 * so that the water and what floats on it agree within a frame.
 */
#include "content/levels/Sea.h"

#include "content/kit/Theme.h"
#include "content/levels/Island.h"
#include "levels/LevelLoaderAsync.h"
#include "levels/LevelStructure.h"
#include "platform/core/Time.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/Renderer.h"

namespace coil {
namespace {

constexpr float kWaveSize = 3;
// In the level's units.
constexpr float kDepth = 1.7f;
constexpr float kFoamLift = 0.03f;
// In heights of the camera: enough to fill the view of the tallest phone.
constexpr float kReach = 9;
constexpr float kChangePerSecond = 1.5f;

// A shore's waters begin just inside the cliff, and end at a copy of the coast that is so many times larger.
constexpr float kWatersStart = kRimWidth - 0.3f;
constexpr float kWatersSize = 150;

// Where the coast doubles back, triangles overlap or face down. They still leave no gap.
MeshPtr WatersAround(const Coastline& coast, Vec2 middle) {
    auto mesh = std::make_shared<Mesh>();
    // Each coast point gives an inner vertex at an even index and an outer one after it. The strip
    // closes by wrapping: with 4 points, here = 6 gives next = 0.
    const auto count = static_cast<std::uint32_t>(2 * coast.Points().size());
    for (const Vec2& inner : coast.Widened(kWatersStart)) {
        const auto here = static_cast<std::uint32_t>(mesh->vertices.size()), next = (here + 2) % count;
        mesh->vertices.push_back({OnGround(inner)});
        mesh->vertices.push_back({OnGround(middle + (inner - middle) * kWatersSize)});
        mesh->indices.insert(mesh->indices.end(), {here, next, here + 1, next, next + 1, here + 1});
    }
    return mesh;
}

}  // namespace

Shore::Shore(const Coastline& coast, Object& waterline, Color seaColor)
    : waterline(waterline),
      seaColor(seaColor),
      middle((coast.Lowest() + coast.Highest()) / 2.0f),
      watersRadius(kWatersSize * coast.Depth(middle)) {
    // Built in the body because waters is declared before middle, so an initialiser would read
    // middle too early.
    waters = WatersAround(coast, middle);
}

bool Shore::WatersCover(Vec3 place, float reach) const {
    const float scale = Owner().LocalScale().x;
    // The place's height counts in the distance too, which makes the test stricter.
    return Distance(place, Owner().Position() + OnGround(middle) * scale) + reach < watersRadius * scale;
}

void Sea::Build(Object& object) {
    // In units of the reach: at 200, the sheet runs 200 ahead of the camera, 20 behind it and 120
    // to each side.
    const Vec2 corners[] = {{-0.6f, -0.1f}, {0.6f, -0.1f}, {0.6f, 1}, {-0.6f, 1}};
    const Material water{.color = theme::kSea,
                         .pattern = Pattern::Water,
                         .patternColor = kWhite.WithAlpha(0.55f),
                         .patternSize = kWaveSize,
                         .lit = false};
    Sea& sea = object.Add<Sea>();
    sea.sheet = MeshBuilder().Polygon(corners, 0).Build();
    sea.surface = object.Add<MeshRenderer>(sea.sheet, MakeMaterial(water));
}

void Sea::LateStep() {
    const LevelLoaderAsync& loader = LevelLoaderAsync::Require();
    const Ref<LevelStructure> current = loader.currentLevelStructure, next = loader.nextLevelStructure;
    const Ref<LevelStructure> played = next && next->level == loader.Level() ? next : current;
    if (played) Approach(*played);
    Float(current);
    Float(next);
    if (const Ref<Camera> camera = Camera::Main()) Spread(camera->Owner().Position(), played);
}

void Sea::Spread(Vec3 eye, Ref<LevelStructure> level) {
    const float depth = kDepth * scale, reach = kReach * (eye.y + depth);
    const Ref<Shore> shore = level ? level->Owner().Get<Shore>() : nullptr;
    const bool inshore = shore && shore->WatersCover(eye, reach);
    const Vec3 origin = inshore ? level->Owner().Position() : eye;
    surface->mesh = inshore ? shore->waters : sheet;
    Owner().SetPosition({origin.x, -depth, origin.z});
    Owner().SetLocalScale(inshore ? level->Owner().LocalScale().x : reach);
}

void Sea::Approach(const LevelStructure& level) {
    // The first level is taken over at once. Later steps close a part of the remaining gap, 0.025
    // of it at 60 frames per second.
    const float share = fitted ? kChangePerSecond * Time::Delta() : 1;
    fitted = true;
    scale = Lerp(scale, level.Owner().LocalScale().x, share);
    Material& water = *surface->material;
    water.color = Lerp(water.color, level.Owner().Get<Shore>()->seaColor, share);
}

void Sea::Float(Ref<LevelStructure> level) const {
    if (!level) return;
    // In the level's units. With scale 1 and a level scaled to 0.5 this is 0.03 - 3.4 = -3.37, or
    // -1.685 in the world for a root at height 0, just above water at -1.7.
    const float height = kFoamLift - kDepth * scale / level->Owner().LocalScale().x;
    level->Owner().Get<Shore>()->waterline->SetLocalPosition(kUp * height);
}

}  // namespace coil
