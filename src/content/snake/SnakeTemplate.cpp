/*
 * Assembles the snake from a head, a tube, rings, segments and a capture area, and wires their
 * components to each other. BuildWholeSnake sets the order, which matters: the helpers leave their
 * results on Snake, and later ones read them. AddSkin, for one, needs the tube and the belly that
 * AddBody made. The template keeps its own copy of the content, so a snake can be built long after
 * the caller's copy is gone.
 */
#include "content/snake/SnakeTemplate.h"

#include "content/kit/Fittings.h"
#include "content/kit/Theme.h"
#include "content/snake/FloatingSigns.h"
#include "content/snake/SnakeContent.h"
#include "content/snake/SnakeEffects.h"
#include "content/snake/SnakeFace.h"
#include "content/snake/SnakeGirth.h"
#include "content/snake/SnakeMeshes.h"
#include "economy/skins/SnakeCustomization.h"
#include "foundation/Layers.h"
#include "foundation/Tags.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/TubeRenderer.h"
#include "services/ABTestManager.h"
#include "snake/ChinSnake.h"
#include "snake/MeshGenerator.h"
#include "snake/Snake.h"
#include "snake/SnakeBody.h"
#include "snake/SnakeData.h"
#include "snake/SnakeFeedback.h"
#include "snake/SnakeFever.h"
#include "snake/SnakeHead.h"
#include "snake/SnakeMovement.h"
#include "snake/SnakeSize.h"
#include "ui/tutorial/SnakeArrow.h"

namespace coil {
namespace {

// In the head's own space. The face sits ahead of the neck, and the collider goes with it.
constexpr Vec3 kHeadMiddle{0, 0, 0.3f};
// The loop lies at the height of the head, which grows, and creatures may be in the air.
constexpr float kCaptureReachBelow = 12;
constexpr float kCaptureReachAbove = 3;
// The player finds the snake by its face, also from the far camera of a late level.
constexpr float kFaceSize = 1.15f;
constexpr float kFlashFadeSeconds = 0.9f;

// Switching the effect's object on is what plays it, so it starts switched off and whoever handles
// the booster only has to toggle the object.
ParticleEffect& AddBoosterEffect(Object& head, StylePtr style) {
    ParticleEffect& effect = kit::AddEffect(head, std::move(style));
    effect.playsWhenEnabled = true;
    effect.Owner().SetActive(false);
    return effect;
}

// The radius is captured by value, because the template outlives this call.
// SnakeGirth::FitColliders later divides by it to find each segment's scale, so it must not be
// zero: a radius of 0.5 and a wanted thickness of 1.5 give a scale of 3. That scale never drops
// below 1, which makes this the smallest size of the collider in its own space.
Template<SnakeBody> MakeSegment(float radius) {
    return {"Segment", [radius](Object& root) -> SnakeBody& {
                root.SetTag(tags::kSnakeBody);
                root.SetLayer(layers::kSegment);
                SphereCollider& collider = kit::AddTrigger<SphereCollider>(root);
                collider.radius = radius;
                return root.Add<SnakeBody>();
            }};
}

MeshGenerator& AddCapture(Object& root) {
    Object& area = root.AddChild("Capture");
    area.SetLayer(layers::kCapture);
    MeshCollider& trigger = kit::AddTrigger<MeshCollider>(area);
    trigger.reachBelow = kCaptureReachBelow;
    trigger.reachAbove = kCaptureReachAbove;
    // There is no loop yet, so the trigger starts switched off, as does the renderer below, whose
    // mesh is still empty.
    trigger.SetEnabled(false);

    MeshGenerator& capture = area.Add<MeshGenerator>();
    capture._newMeshMaterial = MakeMaterial({.color = kWhite, .lit = false});
    capture._meshCollider = trigger;
    // The renderer draws with the same material that the generator holds, so a change made through
    // either one shows on the flash. The mesh is new for each snake, which keeps one snake's loop
    // from appearing on another.
    capture._meshFilter = area.Add<MeshRenderer>(std::make_shared<Mesh>(), capture._newMeshMaterial);
    capture._meshFilter->SetEnabled(false);
    capture.timeToDisappear = kFlashFadeSeconds;
    capture.ps = kit::AddEffect(area, snake_effects::LoopClosed());
    capture.ps2 = kit::AddEffect(area, snake_effects::Feast());
    return capture;
}

// The collider's centre and radius are in the head's own space and so grow with the head.
void AddSteering(Snake& snake, const SnakeContent& content) {
    Object& head = snake.Owner();
    SphereCollider& collider = kit::AddTrigger<SphereCollider>(head);
    collider.swept = true;
    collider.center = kHeadMiddle;
    collider.radius = 1;
    collider.largestWorldRadius = content.largestHeadRadius;

    snake.snakeMovement = head.Add<SnakeMovement>();
    snake.snakeMovement->environmentMask = layers::kEnvironment;
    snake.snakeMovement->rbd = head.Add<RigidBody>();
    // A kinematic body is not pushed about by forces or collisions, which leaves the head's path
    // to the code that steers it.
    snake.snakeMovement->rbd->SetKinematic(true);
}

// `length` is the spacing between segments, not the length of the whole snake.
// SnakeGirth::FitRings divides the belly's incrementalRadius by it to get the taper per unit of
// tube: 0.02 per segment at a spacing of 0.5 makes 0.04.
void AddBody(Object& root, Snake& snake, const SnakeContent& content) {
    snake.length = content.spacing;
    snake.snakeBodyPrefab = MakeSegment(content.segmentRadius);
    snake.snakeBody = root.AddChild("Segments");
    snake.bonesPrefab = content.bone;

    Object& body = root.AddChild("Tube");
    snake.tube = body.Add<TubeRenderer>();
    snake.tube->castsShadow = true;

    SnakeSize& belly = body.Add<SnakeSize>();
    belly.snake = snake;
    belly.initialRadius = content.initialRadius;
    belly.incrementalRadius = content.incrementalRadius;
    // These are laid over the skin, so the empty part is the clear one.
    belly.normalColor = theme::kFullBelly.WithAlpha(0);
    // Both colours differ in alpha alone, so a blend between them changes how strongly the skin is
    // covered but not the hue.
    belly.eatingColor = theme::kFullBelly;
    snake.snakeBelly = belly;
}

void AddSkin(Snake& snake) {
    Object& head = snake.Owner();
    SnakeFace& face = AddSnakeFace(head);
    // The head is stretched along z. This undoes the stretch, so that the face keeps its round
    // shape, and then enlarges it evenly.
    face.Owner().SetLocalScale(kUnstretchHead * kFaceSize);
    face.Owner().Add<BlobShadow>(1.7f);
    snake.snakeBelly->snakeHead = face.skin;
    snake.snakeBelly->onBoneChange.Register(&face, &SnakeFace::Gulp);
    // The tube takes the skull's own material rather than a similar one, so that neck and face
    // cannot come to differ when it changes.
    snake.tube->material = face.skin->material;
    head.Add<SnakeCustomization>().renderers = {snake.tube, face.skin};
}

void FurnishRings(ChinSnake& rings, Snake& snake) {
    const MaterialPtr gold = MakeMaterial({.color = theme::kCoin, .gloss = 0.6f});
    rings.snake = snake;
    rings.chinParent = rings.Owner();
    rings.lengthStep = 0;
    // Mesh and material are made once and captured, so all the rings share them instead of
    // building their own.
    rings.chinPrefab = {"Ring", [mesh = MakeRingMesh(), gold](Object& root) -> Object& {
                            root.Add<MeshRenderer>(mesh, gold);
                            return root;
                        }};
    // This sets the rings' incrementalRadius anew each frame, so a value given here would not
    // last. The colliders are refitted only when the head's scale changes, the first time on the
    // first frame, as the fitted scale starts at 0.
    SnakeGirth& girth = rings.Owner().Add<SnakeGirth>();
    girth.snake = snake;
    girth.rings = rings;
}

// The effects hang from the head, so they move and grow with it.
void AddFeedback(Snake& snake, MeshGenerator& capture) {
    Object& head = snake.Owner();
    snake.levelUpFx = kit::AddEffect(head, snake_effects::LevelUp());
    snake.snakeFeverFx = kit::AddEffect(head, snake_effects::Fever());
    snake.snakeFever = head.Add<SnakeFever>();
    snake.snakeFever->_meshGenerator = capture;

    SnakeBoosterFeedback& boosters = head.Add<SnakeBoosterFeedback>();
    boosters.speed = AddBoosterEffect(head, snake_effects::SpeedBoost());
    boosters.capacity = AddBoosterEffect(head, snake_effects::CapacityBoost());
    head.Add<SnakeCapacityFeedback>().maxFeedback = AddFullBellySign(head);
}

void AddGuide(Object& root, Snake& snake) {
    // The guide sits on the root and not on the arrow, because the arrow starts switched off and
    // something still running has to switch it on.
    SnakeArrow& guide = root.Add<SnakeArrow>();
    guide.snake = snake;
    guide.arrow = root.AddChild("Arrow");
    // It rides high, because it often points back along the body.
    AddArrowModel(*guide.arrow, {0, 2.3f, 3.2f}).SetLocalScale(kUnstretchHead * 1.35f);
    guide.arrow->SetActive(false);
}

Object& BuildWholeSnake(Object& root, const SnakeContent& content) {
    // The rings come first, so that they start in time to hear the snake announce its options.
    ChinSnake& rings = root.AddChild("Rings").Add<ChinSnake>();
    Object& head = root.AddChild("Head");
    head.SetTag(tags::kPlayer);
    head.SetLayer(layers::kHead);
    Snake& snake = head.Add<Snake>();
    snake.data = head.Add<SnakeData>();
    // The test's variant is read here, while the snake is being built.
    snake.data->PopulateData(ABTestManager::Require().fasterProgression);

    MeshGenerator& capture = AddCapture(root);
    head.Add<SnakeHead>().meshGenerator = capture;
    AddSteering(snake, content);
    AddBody(root, snake, content);
    AddSkin(snake);
    FurnishRings(rings, snake);
    AddFeedback(snake, capture);
    AddGuide(root, snake);
    return root;
}

}  // namespace

Template<Object> MakeSnakeTemplate(const SnakeContent& content) {
    return {"Snake", [content](Object& root) -> Object& { return BuildWholeSnake(root, content); }};
}

}  // namespace coil
