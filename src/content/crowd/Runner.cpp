/*
 * Makes the runner's figure from five limbs and four clips, and lets other species dress and
 * colour it. The right side is written out and the left is mirrored from it, both in shape and in
 * motion. MakeFigure, Symmetric and the Limb enum must keep one order: torso, left arm, right arm,
 * left leg, right leg. Parts painted kClear take the colour given to Skin.
 */
#include "content/crowd/Runner.h"

#include "content/kit/Theme.h"

namespace coil::runner {
namespace {

constexpr Vec3 kHips{0, 0.48f, 0};
constexpr Vec3 kRightShoulder{0.17f, 0.8f, 0};
constexpr Vec3 kRightHip{0.085f, 0.48f, 0};
constexpr Vec3 kRightFoot{0.1f, 0.08f, 0};
// Multiplying a point by this moves it to the other side of the body.
constexpr Vec3 kMirror{-1, 1, 1};

// Round enough for a giant in the foreground. A crowd is drawn from simplified copies.
Figure::Limb Torso() {
    MeshBuilder mesh;
    mesh.Paint(kClear).Detail(18).Sphere(kHead, kHeadRadius);
    mesh.Detail(10).Ellipsoid({0, 0.66f, 0}, {0.19f, 0.29f, 0.15f});
    mesh.Paint(theme::kInk).Detail(8);
    for (const float x : {-0.09f, 0.09f}) {
        mesh.Ellipsoid(kHead + Vec3(x, 0.06f, 0.19f), {0.045f, 0.06f, 0.04f});
    }
    // The pivot is at the hips, so the torso and head sway from there.
    return {mesh.Build(), kHips};
}

// The joint is both where the capsule starts and the pivot that it swings about.
Figure::Limb Stick(Vec3 joint, Vec3 end, float radius) {
    return {MeshBuilder().Paint(kClear).Detail(8).Capsule(joint, end, radius).Build(), joint};
}

// The left limbs mirror the right ones. Where they swing to and fro, they do so in turn.
std::vector<Figure::Motion> Symmetric(Figure::Motion torso, Figure::Motion arm, Figure::Motion leg) {
    // The rest pose is mirrored: an arm at {0, 0, 58} becomes {0, 0, -58}. The swing is negated
    // whole, so {55, 0, 22} becomes {-55, 0, -22}: the arms go to and fro in turn but spread
    // sideways together.
    const auto left = [](Figure::Motion right) {
        return Figure::Motion{right.rest * Vec3(1, -1, -1), -right.swing, right.phase};
    };
    return {torso, left(arm), arm, left(leg), leg};
}

// "Idle" must stay first, as the miner reworks the front clip into its digging.
std::vector<Figure::Clip> Clips() {
    return {
        {.name = "Idle",
         .seconds = 1.6f,
         .bounce = 0.025f,
         .motions = Symmetric({.swing = {0, 14, 2}}, {{0, 0, 24}, {6, 0, 7}}, {{0, 0, 5}})},
        {.name = "Running",
         .seconds = 0.46f,
         .bounce = 0.1f,
         .lean = 8,
         .motions = Symmetric({.swing = {0, 10, 4}}, {{0, 0, 58}, {55, 0, 22}}, {{0, 0, 6}, {-52, 0, 0}})},
        {.name = "Floating",
         .seconds = 1.1f,
         .bounce = 0.06f,
         .lean = 18,
         .motions = Symmetric({.swing = {0, 0, 4}}, {{0, 0, 80}, {0, 0, 12}}, {{18, 0, 10}, {16, 0, 0}})},
        {.name = "Cheering",
         .seconds = 0.9f,
         .bounce = 0.14f,
         .motions = Symmetric({.swing = {0, 0, 6}}, {{0, 0, 125}, {0, 0, 24}}, {{0, 0, 10}, {0, 0, 6}})},
    };
}

}  // namespace

Figure MakeFigure() {
    constexpr float kArmRadius = 0.07f;
    constexpr float kLegRadius = 0.085f;
    return {{Torso(), Stick(kRightShoulder * kMirror, kRightHand * kMirror, kArmRadius),
             Stick(kRightShoulder, kRightHand, kArmRadius),
             Stick(kRightHip * kMirror, kRightFoot * kMirror, kLegRadius),
             Stick(kRightHip, kRightFoot, kLegRadius)},
            Clips()};
}

void Dress(Figure& figure, Limb limb, MeshBuilder gear) {
    MeshPtr& mesh = figure.limbs[limb].mesh;
    // Place({}) clears the last placement of the gear, so that the limb's old mesh is added where
    // it was. The limb keeps its pivot, so the gear moves with it.
    mesh = gear.Place({}).Append(*mesh).Build();
}

MaterialPtr Skin(Color color) {
    return MakeMaterial({.color = color, .gloss = 0.45f, .vertexColorsCover = true});
}

}  // namespace coil::runner
