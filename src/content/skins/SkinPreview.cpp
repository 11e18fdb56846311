/*
 * Builds the little stage on which the skins screen shows a snake: a camera and a light, an island
 * with plants, and a body that wriggles in place. The body is a row of joints that Wriggle moves
 * in each FrameStep, while SnakeCustomizationView holds the head, the body's parent and the tube.
 * The head's face and the tube share one material, and SnakeCustomization gets both renderers. The
 * stage starts inactive, and whoever shows the screen switches it on through the returned
 * component's object.
 */
#include "content/skins/SkinPreview.h"

#include <array>

#include "content/kit/Theme.h"
#include "content/levels/Decorations.h"
#include "content/snake/SnakeFace.h"
#include "economy/skins/SnakeCustomization.h"
#include "economy/skins/SnakeCustomizationView.h"
#include "foundation/Layers.h"
#include "platform/core/Time.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/TubeRenderer.h"

namespace coil {
namespace {

// Counts the gaps between joints, so there are 37 joints, from 0 at the head to 36 at the tail.
constexpr int kJoints = 36;
constexpr float kBodyLength = 9.5f;
constexpr float kNeckRadius = 0.52f;
constexpr float kTailRadius = 0.16f;
constexpr float kIslandRadius = 4.5f;
constexpr Vec3 kCameraPlace{0, 15, -22};

// Slithers on the spot: the body's heading swings in a wave that runs from the head to the tail.
class Wriggle : public Component {
public:
    void FrameStep() override {
        Vec3 place{};
        Vec3 middle = kHeadRoom;
        for (int i = 0; i <= kJoints; ++i) {
            places[i] = place;
            // Adds up the average of the 37 places on top of kHeadRoom. Taking it away below pins
            // the body's centre to one spot, so the snake does not drift as it bends. The average
            // is known only after the last joint, hence the second loop.
            middle += place / (kJoints + 1.0f);
            // Minus, because the body trails behind its heading. One step is 9.5 / 36, about 0.26
            // units, so the length stays the same however the body bends.
            place -= HeadingAt(i) * (kBodyLength / kJoints);
        }
        // Goes from head to tail because the later joints are children of the earlier ones: moving
        // a parent afterwards would carry along a child already placed.
        for (int i = 0; i <= kJoints; ++i) joints[i]->SetPosition(places[i] - middle + kUp * HeightAt(i));
        joints[0]->SetForward(HeadingAt(0) + kTowardViewer);
    }

    // The head comes first.
    std::vector<Ref<Object>> joints;

private:
    static constexpr Vec3 kHeadRoom{0.75f, 0, 0.3f};
    static constexpr Vec3 kTowardViewer{0, 0.35f, -1.2f};

    static Vec3 HeadingAt(int joint) {
        // The heading swings between 50 and 174 degrees. A full wave spans about 19 joints (2 pi /
        // 0.33), so the body shows nearly two, and a crest travels some 9 joints a second (3 /
        // 0.33).
        const float wave = static_cast<float>(std::sin(joint * 0.33 - Time::RealNow() * 3));
        return TurnAboutY(112 + 62 * wave) * kForward;
    }

    // The neck rears up a little.
    static float HeightAt(int joint) {
        const float along = static_cast<float>(joint) / kJoints;
        // The first term is the tube's own radius at this joint, which rests its underside on the
        // grass. The second lifts the neck by 0.5 and fades out a quarter of the way along: the
        // head's joint is at 1.02, joint 9 at 0.43 and the tail at 0.16.
        return Lerp(kNeckRadius, kTailRadius, along) + 0.5f * (1 - glm::smoothstep(0.0f, 0.25f, along));
    }

    std::array<Vec3, kJoints + 1> places;
};

void AddCameraAndLight(Object& stage) {
    Object& lens = stage.AddChild("Camera", kCameraPlace);
    // It looks below the island, which lifts the island clear of the cards.
    lens.SetLocalRotation(FromEuler({44.3f, 0, 0}));
    Camera& camera = lens.Add<Camera>();
    camera.order = 1;
    // Must match the layer that BuildSkinPreview gives the stage.
    camera.sees = layers::kPreview;
    camera.fieldOfView = 42;
    camera.skyTop = theme::kSky;
    camera.skyBottom = theme::kSea.Shaded(0.85f);

    Object& sun = stage.AddChild("Light");
    sun.SetLocalRotation(FromEuler({55, 25, 0}));
    sun.Add<Light>();
}

// Tall things stand at the back, where they do not hide the snake.
void PlantGarden(MeshBuilder& island) {
    constexpr Color kLeaves = Color::Hex(0x3fbf6b), kStone = Color::Hex(0xc9cfe0);
    const struct {
        const char* model;
        Color color;
        float degrees, radius, size;
    } plants[] = {{"tree", kLeaves, -38, 3.9f, 0.95f},
                  {"fruitTree", kLeaves, -16, 4, 0.75f},
                  {"bush", kLeaves, -56, 4, 0.9f},
                  {"bush", kLeaves, 8, 4, 0.8f},
                  {"tree", kLeaves, 30, 4, 0.8f},
                  {"rock", kStone, -128, 3.9f, 0.8f},
                  {"bush", kLeaves, -143, 4, 0.7f},
                  {"flower", kWhite, -160, 3.1f, 1.5f},
                  {"flower", theme::kCoin, 168, 3.7f, 1.5f},
                  {"flower", kWhite, 146, 3.8f, 1.5f},
                  {"tuft", kLeaves, -176, 2.6f, 1.3f},
                  {"tuft", kLeaves, -30, 2.7f, 1.3f}};
    // Degrees turn about the vertical from kForward, which points away from the camera: 0 is the
    // back of the island and 180 the front. The radius stays below kIslandRadius, so things stand
    // on the grass.
    for (const auto& [model, color, degrees, radius, size] : plants) {
        const Quat turn = TurnAboutY(degrees);
        island.Place(turn * kForward * radius, turn, Vec3(size)).Append(*MakeDecoration(model, color));
    }
}

void AddIsland(Object& stage) {
    constexpr float kLip = 0.22f;
    MeshBuilder island;
    // The ring's centre lies as deep as the ring is thick, so its top is level with the grass and
    // rounds off the edge.
    island.Detail(48).Paint(theme::kGrass).Disc({}, kIslandRadius).Torus(kDown * kLip, kIslandRadius, kLip);
    island.Paint(theme::kCliff).Cone(kDown * 1.1f, kDown * kLip, kIslandRadius - 0.15f, kIslandRadius + 0.1f);
    // The water lies at 1.05, just above the cliff's foot at 1.1, so the foot ends under the
    // surface.
    island.Paint(Color::Hex(0xa5e6ff)).Disc(kDown * 1.05f, kIslandRadius + 0.4f);
    PlantGarden(island.Paint(kWhite));
    stage.AddChild("Island").Add<MeshRenderer>(island.Build(), MakeMaterial({.gloss = 0}));
}

SnakeCustomizationView& AddBody(Object& stage) {
    SnakeCustomizationView& view = stage.Add<SnakeCustomizationView>();
    view.head = stage.AddChild("Head");
    view.parent = stage.AddChild("Body");
    view.maxRadius = kNeckRadius;
    view.minRadius = kTailRadius;
    view.tube = stage.Add<TubeRenderer>();
    view.tube->castsShadow = true;

    std::vector<Ref<Object>>& joints = stage.Add<Wriggle>().joints;
    // Head and Body are siblings under the stage. From Body on, each new joint is a child of the
    // last, until there are kJoints + 1.
    joints = {view.head, view.parent};
    while (joints.size() <= kJoints) joints.emplace_back(joints.back()->AddChild("Joint"));
    return view;
}

}  // namespace

SnakeCustomization& BuildSkinPreview(Scene& scene) {
    Object& stage = scene.AddRoot("SkinPreview");
    stage.SetLayer(layers::kPreview);
    stage.SetActive(false);
    AddCameraAndLight(stage);
    AddIsland(stage);

    SnakeCustomizationView& view = AddBody(stage);
    SnakeFace& face = AddSnakeFace(*view.head);
    face.Owner().SetLocalScale(kNeckRadius * 1.2f);
    // The stage's centre is the origin, so the camera's place is also the direction towards it.
    face.toViewer = Unit(kCameraPlace);
    view.tube->material = face.skin->material;
    view.tube->colors = {kClear};

    SnakeCustomization& customization = stage.Add<SnakeCustomization>();
    customization.renderers = {view.tube, face.skin};
    return customization;
}

}  // namespace coil
