/*
 * Generates the meshes for the rings, the carried bones and the arrows, and sets up the arrow's
 * object. AddArrowModel animates the position alone, so its callers may scale the model they get
 * back.
 */
#include "content/snake/SnakeMeshes.h"

#include <array>

#include "content/kit/Fittings.h"
#include "content/kit/Theme.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/Renderer.h"

namespace coil {
namespace {

using ArrowOutline = std::array<Vec2, 7>;

// `border` pushes every edge outward.
ArrowOutline Arrow(float border) {
    // Sharp corners must move farther than the edges to keep the border even. A border of 0.14
    // takes the tip from 1 to about 1.2 and the barbs from 0.9 to about 1.24.
    const Vec2 tail{0.34f + border, -0.9f - border};
    const Vec2 barb{0.9f + 2.4f * border, -border};
    return {{{0, 1 + 1.45f * border},
             barb,
             {tail.x, barb.y},
             tail,
             {-tail.x, tail.y},
             {-tail.x, barb.y},
             {-barb.x, barb.y}}};
}

MeshPtr MakeArrowMesh() {
    const ArrowOutline rim = Arrow(0.14f);
    const ArrowOutline face = Arrow(0);
    MeshBuilder arrow;
    // The coloured face stands 0.06 above the dark rim, so the two tops never share a plane and
    // flicker.
    arrow.Paint(theme::kInk).Polygon(rim, 0).Wall(rim, -0.2f, 0);
    return arrow.Paint(theme::kCoin).Polygon(face, 0.06f).Wall(face, 0, 0.06f).Build();
}

}  // namespace

MeshPtr MakeRingMesh() {
    constexpr float kRadius = 1;
    constexpr float kThickness = 0.17f;
    // Solid, so that no gap shows where the tube is thinner than the ring.
    MeshBuilder ring;
    // The quarter turn lays the upright torus and its disc around z, the way the tube runs.
    ring.Detail(20).Place({0, 0, 0.35f}, TurnAbout(kRight, 90));
    ring.Torus({}, kRadius, kThickness).Cylinder(kDown * kThickness / 2.0f, kUp * kThickness / 2.0f, kRadius);
    return ring.Build();
}

// Small, because it is carried at eight times the head's scale.
MeshPtr MakeBoneMesh() {
    constexpr Vec3 kEnd{0.075f, 0, 0};
    constexpr Vec3 kKnob{0, 0, 0.024f};
    MeshBuilder bone;
    bone.Detail(8)
        .Paint(Color::Hex(0xfffaf0))
        .Place({}, FromEuler({-35, -30, 0}))
        .Cylinder(-kEnd, kEnd, 0.024f);
    for (const Vec3& knob : {kEnd + kKnob, kEnd - kKnob, -kEnd + kKnob, -kEnd - kKnob}) {
        bone.Sphere(knob, 0.034f);
    }
    return bone.Build();
}

Object& AddArrowModel(Object& parent, Vec3 place) {
    Object& model = parent.AddChild("Model", place);
    model.Add<MeshRenderer>(MakeArrowMesh(), MakeMaterial({.lit = false}));
    // The clip sets the position outright, so it has to start from `place` again.
    kit::Loop(model, Clip().Move(model, place, place + kForward * 0.2f, {0.6f, Ease::Wave}));
    return model;
}

}  // namespace coil
