/*
 * Loads the snake's tuning and sets up what the snake needs in the scene. LoadSnake reads
 * tuning/snake.json into the shared SnakeContent and adds the pooled bone. BuildSnake then makes
 * the manager with its snake template, the camera rig and the floating numbers. BuildSnake
 * dereferences content.snake, so LoadSnake must have run first.
 */
#include "content/snake/SnakeContent.h"

#include "content/kit/Fittings.h"
#include "content/kit/Theme.h"
#include "content/snake/FloatingSigns.h"
#include "content/snake/SnakeEffects.h"
#include "content/snake/SnakeMeshes.h"
#include "content/snake/SnakeTemplate.h"
#include "foundation/Layers.h"
#include "levels/CameraFollow.h"
#include "levels/CameraShake.h"
#include "platform/core/Assets.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "snake/Item.h"
#include "snake/Snake.h"
#include "snake/SnakeManager.h"
#include "snake/SnakeSize.h"

namespace coil {
namespace {

constexpr int kPooledBones = 32;
constexpr float kShakeSeconds = 0.3f;
// Round the skull, in its own scale, which is larger than the neck's.
constexpr float kSkullInSight = 0.8f;

SnakeContent::CameraTuning ReadCamera(const Json& json) {
    json.AllowOnly({"offset", "pitch", "fieldOfView", "speed", "distancePerLevel"});
    // Offset, pitch and distancePerLevel are read plainly, since zero or a negative value can make
    // sense there. The field of view and the speed have to be positive.
    return {.offset = json.Get<Vec3>("offset"),
            .pitch = json.Get<float>("pitch"),
            .fieldOfView = json["fieldOfView"].Positive(),
            .speed = json["speed"].Positive(),
            .distancePerLevel = json.Get<float>("distancePerLevel")};
}

SnakeContent ReadTuning(const Json& json) {
    json.AllowOnly(
        {"spacing", "initialRadius", "incrementalRadius", "largestHeadRadius", "segmentRadius", "camera"});
    // The bone is not part of the file; LoadSnake fills it in afterwards.
    return {.spacing = json["spacing"].Positive(),
            .initialRadius = json["initialRadius"].Positive(),
            .incrementalRadius = json["incrementalRadius"].Positive(),
            .largestHeadRadius = json["largestHeadRadius"].Positive(),
            .segmentRadius = json["segmentRadius"].Positive(),
            .camera = ReadCamera(json["camera"])};
}

Template<Item>::Builder BoneBuilder() {
    // The captures are made once, when the builder is created, so the bones it builds share one
    // mesh, one material and one dust style.
    return [mesh = MakeBoneMesh(), material = MakeMaterial({.gloss = 0.4f}),
            dust = snake_effects::BoneDust()](Object& root) -> Item& {
        // It is scaled like the head, which is longer than it is wide.
        Object& model = root.AddChild("Model");
        // Undoes that stretch for the model alone; the root keeps its scale.
        model.SetLocalScale(kUnstretchHead);
        model.Add<MeshRenderer>(mesh, material);

        Item& bone = root.Add<Item>();
        bone.boneFx = kit::AddEffect(root, dust);

        return bone;
    };
}

// The lens is a child of the rig that follows the snake, so that a shake does not throw the rig off.
Camera& BuildCamera(Scene& scene, const SnakeContent::CameraTuning& tuning) {
    Object& rig = scene.AddRoot("MainCamera");
    // The rig starts at the same offset that CameraFollow is given below, as if the snake stood at
    // the origin. The pitch is set here and not handed to the follower.
    rig.SetPose({tuning.offset, FromEuler({tuning.pitch, 0, 0})});
    CameraFollow& follow = rig.Add<CameraFollow>();
    follow.offset = tuning.offset;
    follow.speed = tuning.speed;
    follow.distancePerLevel = tuning.distancePerLevel;

    Object& lens = rig.AddChild("Lens");
    // Shake and camera sit on the same child, so the shake moves the view while the rig's own pose
    // stays untouched.
    lens.Add<CameraShake>().cameraShakeDuration = kShakeSeconds;
    Camera& camera = lens.Add<Camera>();
    camera.isMain = true;
    camera.sees = layers::kLevelWorld;
    camera.fieldOfView = tuning.fieldOfView;
    // The sea fills the view, and fades into these colours by itself.
    camera.hasSky = false;
    camera.skyTop = theme::kSky;
    camera.skyBottom = theme::kSea;
    camera.sightRadius = kSkullInSight;
    return camera;
}

}  // namespace

void LoadSnake(Content& content) {
    content.snake = std::make_shared<SnakeContent>(ReadTuning(assets::ReadJson("tuning/snake.json")));
    // Comes second because it writes into the SnakeContent made on the line above.
    content.snake->bone = kit::Pooled<Item>(content, "Bone", kPooledBones, BoneBuilder());
}

void BuildSnake(MainScene& main) {
    SnakeManager& manager = main.managers.AddChild("SnakeManager").Add<SnakeManager>();
    // The template is made from the loaded tuning, bone included, so the bone must be in place by
    // now.
    manager.snakePrefab = MakeSnakeTemplate(*main.content.snake);
    Camera& camera = BuildCamera(main.scene, main.content.snake->camera);
    // Scenery gives way to the head.
    manager.onSnakeCreated.Register(
        &camera, [&camera](Snake& snake) { camera.keptInSight = snake.snakeBelly->snakeHead->Owner(); });
    BuildFloatingNumbers(main.managers);
}

}  // namespace coil
