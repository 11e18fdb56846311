#include "content/MainScene.h"

#include "content/crowd/Crowd.h"
#include "content/economy/Economy.h"
#include "content/flow/Flow.h"
#include "content/kit/Kit.h"
#include "content/levels/Levels.h"
#include "content/meta/Meta.h"
#include "content/skins/Skins.h"
#include "content/snake/SnakeContent.h"
#include "content/snake/TutorialObject.h"
#include "foundation/Layers.h"
#include "platform/physics/Physics.h"
#include "platform/ui/Canvas.h"

namespace coil {
namespace {

// Creatures pass through the snake, and zones meet the head only.
void DefineLayerTable() {
    using namespace layers;
    Physics::LetMeet(kHead, kSegment | kPickup | kZone | kCreature);
    Physics::LetMeet(kCapture, kCreature | kBoss | kPickup | kProp);
    Physics::LetMeet(kCreature, kEnvironment | kCreature);
    Physics::LetMeet(kBoss, kGround | kWall | kBoss);
    Physics::LetMeet(kDebris, kGround | kWall);
}

}  // namespace

// Components run in the order in which they are built here.
void BuildMainScene(Scene& scene, Content& content) {
    DefineLayerTable();

    Object& root = scene.AddRoot("Game");
    Object& canvas = root.AddChild("Canvas");
    canvas.SetLayer(layers::kUi);
    canvas.Add<Canvas>();
    MainScene main{.content = content,
                   .scene = scene,
                   .managers = root.AddChild("Managers"),
                   .steering = kit::Cover(canvas, "Steering"),
                   .screens = kit::Cover(canvas, "Screens"),
                   .panels = kit::Cover(canvas, "Panels"),
                   .popups = kit::Cover(canvas, "Popups"),
                   .overlay = kit::Cover(canvas, "Overlay")};

    BuildManagers(main);
    BuildServices(main);
    BuildSnake(main);
    BuildLevels(main);
    BuildHud(main);
    BuildSteeringHint(main);
    BuildScreens(main);
    BuildSkins(main);
    BuildMeta(main);
    BuildSettings(main);
    BuildEconomy(main);
    BuildCrowd(main);

    // They cover everything else.
    BuildStandIns(main);
    // A player must not miss it, whatever is in front.
    BuildSaveNotice(main);
}

}  // namespace coil
