/*
 * Draws the jetties at both ends of the island and sets a boat and a lifebuoy rocking beside the
 * near one. The jetties go into a mesh the caller supplies, while the floating things become
 * children of the waterline object. Both take their places from the plan's nearZ and farZ, so the
 * coast must have been read first.
 */
#include "content/levels/Harbour.h"

#include "content/kit/Fittings.h"
#include "content/kit/Theme.h"
#include "content/levels/Decorations.h"
#include "content/levels/Island.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/Renderer.h"

namespace coil {
namespace {

// The snake's tail lies on the near jetty when a game starts.
constexpr float kNearJettyLength = 8.8f;
constexpr float kFarJettyLength = 2.6f;
constexpr float kPlankPitch = 0.55f;
constexpr Color kRope = Color::Hex(0xfff3dc);

// From the middle of the near coast.
constexpr Vec3 kBoatPlace{-2.9f, 0, -4.2f};
// The jetty's posts reach about 1.3 from the middle and the buoy comes no nearer than 2.1, so it
// can rock without touching them.
constexpr Vec3 kLifebuoyPlace{2.7f, 0, -3.7f};

// The post goes down to -3, as deep as the cliff, so that its foot stays out of sight. The pale
// cap lies just above the end of the wood, and the rope is slightly wider than the post.
void AddPost(MeshBuilder& mesh, float x, float z) {
    mesh.Detail(10).Paint(kDarkWood).Cylinder({x, -3, z}, {x, 0.45f, z}, 0.17f);
    mesh.Paint(kWood.Shaded(1.15f)).Disc({x, 0.46f, z}, 0.13f);
    mesh.Paint(kRope).Cylinder({x, 0.18f, z}, {x, 0.3f, z}, 0.2f);
}

// It runs out to sea along the builder's +z.
void AddJetty(MeshBuilder& mesh, float length) {
    constexpr float kShades[] = {1.08f, 1, 1.12f, 1.04f, 0.97f};
    constexpr float kShifts[] = {0, 0.05f, -0.04f};
    // Whole planks only, so a jetty may end short of the length asked for: 8.8 gives 16 planks,
    // but 2.6 gives 4 and a deck of 2.2. The beam below is measured from the planks for that
    // reason.
    const int planks = static_cast<int>(length / kPlankPitch);
    for (int plank = 0; plank < planks; ++plank) {
        const float z = kPlankPitch * (static_cast<float>(plank) + 0.5f);
        // Five shades against three shifts repeat only after 15 planks, so no pattern shows. The
        // paint is set for each plank because AddPost leaves its own behind.
        mesh.Paint(kWood.Shaded(kShades[plank % std::size(kShades)]));
        // Any higher, and the planks would cut through the snake's shadow.
        mesh.Box({kShifts[plank % std::size(kShifts)], kRimHeight - 0.045f, z},
                 {2 * kJettyHalfWidth, 0.12f, kPlankPitch - 0.05f});
        if (plank % 4 != 3) continue;
        for (const float side : kBothSides) AddPost(mesh, side * kJettyHalfWidth, z);
    }
    const float deck = kPlankPitch * static_cast<float>(planks);
    // The beam's top is just 0.01 below that of the planks, so the gaps between them show dark
    // wood instead of water.
    mesh.Paint(kDarkWood).Box({0, kRimHeight - 0.145f, deck / 2},
                              {1.88f * kJettyHalfWidth, 0.3f, deck - 0.1f});
}

MeshPtr Boat() {
    constexpr Vec3 kOval{1, 1, 1.9f};
    const Vec2 hull[] = {{0.55f, -0.1f}, {0.68f, 0.15f}, {0.72f, 0.4f}};
    const Vec2 gunwale[] = {{0.76f, 0.36f}, {0.74f, 0.46f}, {0.6f, 0.44f}};
    const Vec2 hold[] = {{0.68f, 0.4f}, {0.52f, 0.16f}};
    MeshBuilder mesh;
    // The profiles are turned as circles and stretched along z by the placement, which makes one
    // oval of hull, gunwale and hold.
    mesh.Detail(24).Place({}, kNoRotation, kOval).Paint(kWhite).Lathe({}, hull);
    mesh.Paint(theme::kRed).Lathe({}, gunwale);
    // The floor is a little higher and wider than the hold's lower edge, so it cuts into the sides
    // and leaves no slit.
    mesh.Paint(kWood).Lathe({}, hold).Paint(kDarkWood).Disc(kUp * 0.17f, 0.54f);
    // Ends the stretching, which would otherwise lengthen the seats as well.
    mesh.Place({}).Paint(kWood.Shaded(1.12f));
    for (const float z : {-0.45f, 0.45f}) mesh.Box({0, 0.34f, z}, {1.2f, 0.06f, 0.3f});
    mesh.Place({0.1f, 0.5f, 0}, TurnAboutY(32)).Detail(6).Paint(kRope);
    return mesh.Cylinder(kForward * -0.9f, kForward * 0.9f, 0.04f)
        .Ellipsoid(kForward * -1.1f, {0.14f, 0.04f, 0.34f})
        .Build();
}

MeshPtr Lifebuoy() {
    constexpr float kRadius = 0.42f;
    MeshBuilder mesh;
    mesh.Detail(16).Paint(theme::kVideo).Torus(kUp * 0.06f, kRadius, 0.16f).Detail(8).Paint(kWhite);
    for (const float angle : {0.0f, 90.0f, 180.0f, 270.0f}) {
        mesh.Place(kUp * 0.06f, TurnAboutY(angle));
        // Each band is a short cylinder across the ring, 0.18 thick against the ring's 0.16, so it
        // shows as a white wrap.
        mesh.Cylinder({-0.08f, 0, kRadius}, {0.08f, 0, kRadius}, 0.18f);
    }
    return mesh.Build();
}

// Turns between the heading and the heading plus a slight roll. The callers pass different lengths
// of time, so that boat and buoy do not rock in step.
void AddAfloat(Object& waterline, MeshPtr mesh, Vec3 place, float seconds) {
    constexpr Vec3 kHeading{0, -14, 0}, kRoll{2, 4, 5};
    Object& object = waterline.AddChild("Afloat", place);
    object.Add<MeshRenderer>(std::move(mesh), MakeMaterial({.gloss = 0}));
    kit::Loop(object, Clip().Turn(object, kHeading, kHeading + kRoll, {seconds, Ease::Wave}));
}

}  // namespace

void AddJetties(MeshBuilder& mesh, const LevelPlan& plan) {
    // AddJetty builds toward +z, so the near one is turned round to run out to sea. The builder is
    // left placed at the far jetty.
    AddJetty(mesh.Place({0, 0, plan.nearZ}, TurnAboutY(180)), kNearJettyLength);
    AddJetty(mesh.Place({0, 0, plan.farZ}), kFarJettyLength);
}

void AddMoorings(Object& waterline, const LevelPlan& plan) {
    AddAfloat(waterline, Boat(), kBoatPlace + kForward * plan.nearZ, 3.5f);
    AddAfloat(waterline, Lifebuoy(), kLifebuoyPlace + kForward * plan.nearZ, 2.6f);
}

}  // namespace coil
