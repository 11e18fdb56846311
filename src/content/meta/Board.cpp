/*
 * Builds the egg board: a tray with twelve nests, the places that take eggs, two cameras, a light,
 * clouds, a dimmer and the effects. What is only looked at hangs from the view, which starts
 * switched off, while the places and the slabs that the pointer can hit hang from the root and
 * don't depend on it. PlacePosition is the one source of the grid, so the painted nests and the
 * places' colliders stay aligned. BuildBoard puts it together and hands out references to the
 * parts that others drive.
 */
#include "content/meta/Board.h"

#include <fmt/format.h>

#include "content/kit/Fittings.h"
#include "content/kit/Theme.h"
#include "content/meta/BoardParticles.h"
#include "foundation/Layers.h"
#include "foundation/Markers.h"
#include "meta/SinglePlace.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshBuilder.h"

namespace coil {
namespace {

constexpr int kColumns = 3, kRows = 4;
constexpr Vec2 kCell{2.4f, 2.65f};
// The grid plus a margin: 7.9 by 11.2, which leaves 0.35 at the sides and 0.3 at the back and
// front.
constexpr Vec2 kSize{kCell.x * kColumns + 0.7f, kRows* kCell.y + 0.6f};
// The board's top is at y = 0, and the floor of a nest just above.
constexpr float kNestFloor = 0.05f;

constexpr float kPitch = 54;
constexpr float kCameraDistance = 26.5f;
constexpr float kFieldOfView = 36;
constexpr Vec3 kLookAt{0, 0, -0.2f};

constexpr Color kDusk = Color::Hex(0x2c1170);
constexpr Color kStraw = Color::Hex(0xe6ab5e);
constexpr Color kNestShade = Color::Hex(0xb87a3a);

Vec3 PlacePosition(int index) {
    // Counts cells from the middle of the grid, with a whole-number division for the row. Index 0
    // gives (-1, 1.5), so (-2.4, 3.975) at the back left, and index 11 gives the opposite corner.
    const Vec2 fromMiddle{index % kColumns - (kColumns - 1) / 2.0f, (kRows - 1) / 2.0f - index / kColumns};
    return OnGround(fromMiddle * kCell);
}

std::vector<Vec2> RoundedOutline(Vec2 size, float radius) {
    constexpr int kSteps = 6;
    std::vector<Vec2> outline;
    for (int corner = 0; corner < 4; ++corner) {
        // Corners go round counterclockwise from the right back one, so 0 and 3 are on the right,
        // 0 and 1 at the back. Each adds 7 points over its quarter turn, 28 in total, and the
        // straight sides are the gaps between corners.
        const Vec2 center = (size / 2.0f - radius) * Vec2(corner % 3 == 0 ? 1 : -1, corner < 2 ? 1 : -1);
        for (int step = 0; step <= kSteps; ++step) {
            const float angle = kPi / 2 * (corner + static_cast<float>(step) / kSteps);
            outline.push_back(center + radius * Vec2(std::cos(angle), std::sin(angle)));
        }
    }
    return outline;
}

MeshPtr TrayMesh() {
    const std::vector<Vec2> top = RoundedOutline(kSize, 0.9f);
    MeshBuilder mesh;
    mesh.Paint(theme::kSand).Polygon(top, 0).Wall(top, -0.35f, 0);
    // Set in by 0.1 on each side, so the sand forms a lip. It starts 0.05 above the lip's lower
    // edge, which leaves no gap to see through.
    mesh.Paint(theme::kCliff).Wall(RoundedOutline(kSize - 0.2f, 0.8f), -1.2f, -0.3f);
    mesh.Paint(Color::Hex(0xfff3d2)).Detail(10);
    for (size_t i = 0; i < top.size(); ++i) {
        // The remainder joins the last point to the first, or the rim would stay open there.
        const Vec2 from = top[i], to = top[(i + 1) % top.size()];
        mesh.Capsule(OnGround(from), OnGround(to), 0.13f);
    }
    for (int i = 0; i < kColumns * kRows; ++i) {
        const Vec3 floor = PlacePosition(i) + kUp * kNestFloor;
        mesh.Detail(28).Paint(kStraw).Torus(floor, 0.88f, 0.14f).Paint(kNestShade).Disc(floor, 0.88f);
    }
    return mesh.Build();
}

// They drift far below, and fill the corners of tall and of wide screens.
MeshPtr CloudsMesh() {
    constexpr Vec3 kClouds[] = {{-5.6f, -6, 13.5f}, {6.8f, -7, 9}, {-5.4f, -6, -3.6f}, {5.2f, -6, -4.6f},
                                {-8, -7, 6},        {8, -7, 3.5f}, {4.5f, -8, 15.5f},  {-2.5f, -7, -6.6f}};
    MeshBuilder mesh;
    mesh.Detail(20);
    for (const Vec3& cloud : kClouds) {
        // Clouds on the right are mirrored, so that the small puff at the end points to the middle
        // on both sides.
        mesh.Place(cloud, kNoRotation, {cloud.x < 0 ? 1 : -1, 1, 1});
        mesh.Sphere({}, 1.15f).Sphere({-1.3f, -0.3f, -0.1f}, 0.75f).Sphere({1.2f, -0.2f, -0.1f}, 0.9f);
        mesh.Sphere({2.1f, -0.4f, -0.2f}, 0.55f);
    }
    return mesh.Build();
}

// The slab is 1 thick and hangs below the given top. The nests' slabs end at 0.05, the platform's
// at 0 and the air's at -0.05, so a ray from above meets a nest first and the air last.
void AddSlab(Object& object, Vec2 size, float top) {
    BoxCollider& slab = kit::AddTrigger<BoxCollider>(object);
    slab.size = {size.x, 1, size.y};
    slab.center = {0, top - 0.5f, 0};
}

// A place takes its whole cell, so that a drop need not be exact.
SinglePlace& AddPlace(Object& board, int index) {
    Object& object = board.AddChild(fmt::format("Place{}", index + 1), PlacePosition(index));
    AddSlab(object, kCell, kNestFloor);
    SinglePlace& place = object.Add<SinglePlace>();
    place.EggPlace = object.AddChild("EggPlace", kUp * kNestFloor);
    return place;
}

Camera& AddCamera(Object& parent, std::string name, LayerMask sees, int order) {
    // Steps back from the point looked at, against the view. Both cameras get the same place and
    // angle, so what the second draws fits exactly over the first.
    Object& object = parent.AddChild(std::move(name), kLookAt - BoardViewDirection() * kCameraDistance);
    object.SetForward(BoardViewDirection());
    Camera& camera = object.Add<Camera>();
    camera.fieldOfView = kFieldOfView;
    camera.sees = sees;
    camera.order = order;
    return camera;
}

Object& AddView(Object& board) {
    Object& view = board.AddChild("View");
    // Or its light would be taken for a level's.
    view.SetActive(false);
    view.AddChild("Tray").Add<MeshRenderer>(TrayMesh(), MakeMaterial({.gloss = 0}));
    const Material mist{.color = Color::Hex(0x605860), .emission = Color::Hex(0xa890b0), .gloss = 0};
    view.AddChild("Clouds").Add<MeshRenderer>(CloudsMesh(), MakeMaterial(mist));
    Object& sun = view.AddChild("Sun");
    // Both cameras see this layer.
    sun.SetLayer(layers::kBoardEgg);
    sun.SetForward({0.45f, -1, 0.55f});
    sun.Add<Light>().ambient = Color::Hex(0xc0b0d0);
    return view;
}

MeshRenderer& AddDimmer(Object& board) {
    // It starts fully clear, so it darkens nothing until its colour's alpha is raised.
    return board.AddChild("Dimmer", kUp * 0.5f)
        .Add<MeshRenderer>(MeshBuilder().Disc({}, 60).Build(),
                           MakeMaterial({.color = kDusk.WithAlpha(0), .lit = false}));
}

}  // namespace

Vec3 BoardViewDirection() {
    return FromEuler({kPitch, 0, 0}) * kForward;
}

Board BuildBoard(Scene& scene) {
    Object& root = scene.AddRoot("Board");
    root.SetLayer(layers::kBoard);
    Object& view = AddView(root);
    // The reference members have to be bound when the board is made, so these parts are built
    // inside the initialiser, in the order of the fields.
    Board board{.view = view,
                .camera = AddCamera(view, "BoardCamera", layers::kMetaGame, 1),
                .eggs = root.AddChild("Eggs"),
                .dimmer = AddDimmer(view),
                .eggCamera = AddCamera(view, "EggCamera", layers::kBoardEgg, 2)};
    board.camera.skyTop = kBoardSkyTop;
    board.camera.skyBottom = kBoardSkyBottom;
    // It draws after the board's camera, and a sky of its own would cover that picture.
    board.eggCamera.hasSky = false;

    for (int i = 0; i < kColumns * kRows; ++i) board.places.emplace_back(AddPlace(root, i));
    // Taken from the list just filled, so this has to come after the loop. They are indices 3 and
    // 5, the two ends of the second row from the back.
    board.tutorialPlaces = {board.places[kColumns], board.places[2 * kColumns - 1]};
    Object& tray = root.AddChild("Platform");
    tray.Add<Platform>();
    AddSlab(tray, kSize, 0);
    // Lets a carried egg follow the pointer past the board's edge.
    AddSlab(root.AddChild("Air"), Vec2(100), -kNestFloor);
    AddBoardParticles(root, view);
    return board;
}

}  // namespace coil
