#include "content/levels/Sea.h"

#include "content/kit/Theme.h"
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

}  // namespace

void Sea::Build(Object& object) {
    const Vec2 sheet[] = {{-0.6f, -0.1f}, {0.6f, -0.1f}, {0.6f, 1}, {-0.6f, 1}};
    const Material water{.color = theme::kSea,
                         .pattern = Pattern::Water,
                         .patternColor = kWhite.WithAlpha(0.55f),
                         .patternSize = kWaveSize,
                         .lit = false};
    object.Add<Sea>().surface =
        object.Add<MeshRenderer>(MeshBuilder().Polygon(sheet, 0).Build(), MakeMaterial(water));
}

void Sea::LateStep() {
    const LevelLoaderAsync& loader = LevelLoaderAsync::Require();
    const Ref<LevelStructure> current = loader.currentLevelStructure, next = loader.nextLevelStructure;
    if (current) Approach(next && next->level == loader.Level() ? *next : *current);
    Float(current);
    Float(next);

    const Ref<Camera> camera = Camera::Main();
    if (!camera) return;
    const Vec3 eye = camera->Owner().Position();
    Owner().SetPosition({eye.x, -kDepth * scale, eye.z});
    Owner().SetLocalScale(kReach * (eye.y + kDepth * scale));
}

void Sea::Approach(const LevelStructure& level) {
    const float share = fitted ? kChangePerSecond * Time::Delta() : 1;
    fitted = true;
    scale = Lerp(scale, level.Owner().LocalScale().x, share);
    Material& water = *surface->material;
    water.color = Lerp(water.color, level.Owner().Get<Shore>()->seaColor, share);
}

void Sea::Float(Ref<LevelStructure> level) const {
    if (!level) return;
    const float height = kFoamLift - kDepth * scale / level->Owner().LocalScale().x;
    level->Owner().Get<Shore>()->waterline->SetLocalPosition(kUp * height);
}

}  // namespace coil
