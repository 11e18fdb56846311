/*
 * Registers the lava pool as a thing that levels can place. One `LavaKind` makes the meshes,
 * materials and embers when the content loads, and the reader and the builders carry copies that
 * share them. `Build` then puts the surface, the rim, the embers and a trigger on one object.
 */
#include "content/Content.h"
#include "content/crowd/Anatomy.h"
#include "content/crowd/Species.h"
#include "content/kit/Fittings.h"
#include "content/kit/Theme.h"
#include "crowd/Lava.h"
#include "foundation/Layers.h"
#include "foundation/Tags.h"
#include "platform/physics/Collider.h"

namespace coil {
namespace {

using namespace anatomy;

constexpr Color kMagma = Color::Hex(0xff4a1c);
constexpr Color kCrust = Color::Hex(0x5a3a48);
constexpr float kSurface = 0.02f;
// An even number, so that the two shades still alternate where the ring closes.
constexpr int kRimStones = 22;

MeshPtr Rim() {
    MeshBuilder mesh;
    mesh.Detail(6);
    for (int i = 0; i < kRimStones; ++i) {
        // The remainder runs 0, 1, 2 and repeats, so the stones measure 0.11, 0.13 and 0.15 in
        // turn.
        const float size = 0.11f + 0.02f * static_cast<float>(i * 7 % 3);
        mesh.Paint(kCrust.Shaded(i % 2 ? 1 : 1.25f)).Place({}, TurnAboutY(360.0f * i / kRimStones));
        // The stones sit about 0.29 apart on a circle of radius 1 and are 0.38 wide, so they
        // overlap into a closed rim.
        mesh.Ellipsoid(kForward, {0.19f, size * 0.6f, size});
    }
    return mesh.Build();
}

// A little inside the rim, so that a creature has visibly stepped in.
MeshPtr HotZone() {
    auto outline = std::make_shared<Mesh>();
    // Twelve corners and no triangles: the mesh serves as the trigger's outline and is not drawn.
    // At 0.85 it meets the inner edge of the largest stones, which reach 0.15 inwards.
    for (float angle = 0; angle < 360; angle += 30) {
        outline->vertices.push_back({TurnAboutY(angle) * kForward * 0.85f});
    }
    return outline;
}

StylePtr Embers() {
    return MakeStyle({.rate = 7,
                      .lifetime = {0.6f, 1.1f},
                      .radius = 0.6f,
                      .spread = 15,
                      .speed = {0.3f, 0.8f},
                      .size = {0.07f, 0.15f},
                      .colors = {theme::kCoin, theme::kVideo}});
}

struct LavaKind {
    void Build(Object& object) const {
        object.SetTag(tags::kLava);
        object.SetLayer(layers::kLava);
        object.Add<Lava>();
        Renderer& surface = object.Add<MeshRenderer>(pool, magma);
        // The pattern lies in the world, and would turn to noise on a large pool.
        WhenSized(object, [&surface](float scale) { surface.OwnMaterial().patternSize *= scale; });
        object.Add<MeshRenderer>(rim, rock);
        kit::AddEffect(object, embers).playsWhenEnabled = true;

        MeshCollider& trigger = kit::AddTrigger<MeshCollider>(object);
        trigger.reachAbove = trigger.reachBelow = 0.2f;
        trigger.SetMesh(hotZone);
    }

    MeshPtr pool = MeshBuilder().Detail(24).Disc(kUp * kSurface, 1).Build(), rim = Rim(), hotZone = HotZone();
    MaterialPtr rock = Painted(0.1f);
    MaterialPtr magma = MakeMaterial({.color = kMagma,
                                      .pattern = Pattern::Lava,
                                      .patternColor = theme::kCoin,
                                      .patternSize = 0.6f,
                                      .lit = false});
    StylePtr embers = Embers();
};

}  // namespace

void LoadLava(Content& content) {
    content.things["lava"] = [kind = LavaKind()](const Json& entry) -> ThingBuilder {
        // The empty list means that lava has no fields beyond the common ones.
        AllowThingFields(entry, {});
        return [kind](Object& object) { kind.Build(object); };
    };
}

}  // namespace coil
