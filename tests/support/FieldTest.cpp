/*
 * Lays a floor far from the level, moves the snake onto it and adds walls and bait as a test asks.
 */
#include "support/FieldTest.h"

#include "crowd/Eatable.h"
#include "foundation/Layers.h"
#include "foundation/Tags.h"
#include "levels/LevelStructure.h"
#include "platform/physics/Collider.h"

namespace coil {
namespace {

void AddBox(Vec3 position, Vec3 size, Layer layer, Tag tag) {
    Object& box = Object::Create("Box");
    // Stays inactive until layer, tag, place and size are set, so that nothing meets a half-made
    // box.
    box.SetActive(false);
    box.SetLayer(layer);
    box.SetTag(tag);
    box.SetPosition(position);
    box.Add<BoxCollider>().size = size;
    box.SetActive(true);
}

}  // namespace

void FieldTest::LaunchOnField() {
    LaunchAtLevel(1);
    // Two units thick and centred one below the field, which puts its top at height 0, where the
    // snake is set down.
    AddBox(kField + kDown, {400, 2, 400}, layers::kGround, {});
    PutSnakeAt(kField);
    Seconds(0.5f);
}

void FieldTest::AddWall(Vec3 place, Vec3 size) {
    AddBox(kField + place, size, layers::kWall, tags::kNotWalkable);
}

Eatable& FieldTest::AddBait(Vec3 place) {
    const Template<Eatable> bait(fmt::format("Bait{}_", ++baits), [](Object& root) -> Eatable& {
        root.SetLayer(layers::kCreature);
        root.SetTag(tags::kEatable);
        SphereCollider& collider = root.Add<SphereCollider>();
        collider.radius = 0.2f;
        collider.center = kUp * collider.radius;
        return root.Add<Eatable>();
    });
    return bait.Copy({.position = kField + place, .parent = TheLevel().Owner()});
}

void FieldTest::SteerRound(float radius, float degrees) {
    // Each frame turns by the distance covered over the radius: 7 units a second at 60 frames on a
    // radius of 2 is about 0.058 radians, or 27 frames for 90 degrees.
    for (float angle = 0; angle < Radians(degrees); angle += Movement().speed * frameSeconds / radius) {
        Steer({-std::sin(angle), std::cos(angle)});
        Frames(1);
    }
    LetGo();
}

}  // namespace coil
