#include "content/skins/SkinPreview.h"

#include "content/kit/Theme.h"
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

constexpr int kJoints = 32;
constexpr float kNeckRadius = 0.62f;
constexpr float kTailRadius = 0.2f;
constexpr float kIslandRadius = 4.7f;
constexpr Vec3 kCameraPlace{0, 14.5f, -21};

// Lays the joints along a wave that runs from the head to the tail, and rears the head toward the viewer.
class Wriggle : public Component {
public:
    void FrameStep() override {
        for (size_t i = 0; i < joints.size(); ++i) {
            joints[i]->SetPosition(PointAt(static_cast<float>(i) / kJoints));
        }
        const Vec3 neck = joints[0]->Position() - joints[3]->Position();
        joints[0]->SetForward(Unit({neck.x, 0, neck.z}) + Vec3(0, 0.1f, -0.9f));
    }

    // The head comes first.
    std::vector<Ref<Object>> joints;

private:
    // From 0 at the head to 1 at the tip of the tail.
    static Vec3 PointAt(float along) {
        const float wave = static_cast<float>(std::sin(along * 11.0 - Time::RealNow() * 3.5));
        const float rear = glm::smoothstep(0.25f, 0.0f, along);
        const Vec3 spine = Lerp(Vec3(2, 0, -1.9f), Vec3(-3, 0, 2.4f), along);
        const Vec3 sway = Vec3(0.65f, 0, 0.76f) * wave * Lerp(1.05f, 0.25f, rear);
        return spine + sway + kUp * (Lerp(kNeckRadius, kTailRadius, along) + rear * 0.7f);
    }
};

void AddCameraAndLight(Object& stage) {
    Object& lens = stage.AddChild("Camera", kCameraPlace);
    // It looks below the island, which lifts the island clear of the cards.
    lens.SetLocalRotation(FromEuler({42.5f, 0, 0}));
    Camera& camera = lens.Add<Camera>();
    camera.order = 1;
    camera.sees = layers::kPreview;
    camera.fieldOfView = 42;
    camera.skyTop = theme::kSky;
    camera.skyBottom = theme::kSea.Shaded(0.85f);

    Object& sun = stage.AddChild("Light");
    sun.SetLocalRotation(FromEuler({55, 25, 0}));
    sun.Add<Light>();
}

void AddIsland(Object& stage) {
    constexpr float kLip = 0.22f;
    MeshBuilder island;
    island.Detail(48).Paint(theme::kGrass).Disc({}, kIslandRadius).Torus(kDown * kLip, kIslandRadius, kLip);
    island.Paint(theme::kCliff).Cone(kDown * 1.3f, kDown * kLip, kIslandRadius - 0.4f, kIslandRadius);
    island.Paint(Color::Hex(0xa5e6ff)).Disc(kDown * 1.25f, kIslandRadius + 0.25f);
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
    face.Owner().SetLocalScale(kNeckRadius * 1.1f);
    face.toViewer = Unit(kCameraPlace);
    view.tube->material = face.skin->material;
    view.tube->colors = {kClear};

    SnakeCustomization& customization = stage.Add<SnakeCustomization>();
    customization.renderers = {view.tube, face.skin};
    return customization;
}

}  // namespace coil
