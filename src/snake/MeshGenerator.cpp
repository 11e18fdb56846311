/*
 * Turns a closed loop of the body into a flat mesh that serves both as the flash and as a
 * collider, armed for a tenth of a second. Contacts in that time go through the same few steps for
 * creatures, bosses, props, bills and eggs. Bites are gathered and raised as one number when no
 * more have come for a moment. The corners of the latest capture also place and scale both
 * effects.
 */
#include "snake/MeshGenerator.h"

#include "crowd/Boss.h"
#include "crowd/BreakableObjects.h"
#include "crowd/Eatable.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider.h"
#include "platform/render/ParticleEffect.h"
#include "platform/render/Renderer.h"
#include "snake/Pickups.h"
#include "snake/Snake.h"
#include "snake/SnakeBody.h"
#include "ui/feedback/EffectsController.h"

namespace coil {
namespace {

constexpr float kArmedSeconds = 0.1f;
// Bites are reported this long after the last one.
constexpr float kReportSeconds = 0.1f;
constexpr float kFlashAlpha = 0.5f;
constexpr float kFaintestAlpha = 0.005f;
constexpr Vec3 kOverhead{0, 3, 0};

// A fan from the first corner, seen from both sides.
MeshPtr MakeFan(std::span<const Vec3> corners) {
    auto mesh = std::make_shared<Mesh>(Mesh{.name = "Grid"});
    for (const Vec3& corner : corners) mesh->vertices.push_back({.position = corner});
    std::vector<std::uint32_t>& indices = mesh->indices;
    // Four corners give the triangles 0 1 2 and 0 2 3, and the second loop adds them with the
    // opposite winding. Fewer than three corners give none.
    for (std::uint32_t k = 1; k + 1 < corners.size(); ++k) indices.insert(indices.end(), {0, k, k + 1});
    for (std::uint32_t k = 1; k + 1 < corners.size(); ++k) indices.insert(indices.end(), {0, k + 1, k});
    return mesh;
}

// A part of a boss passes the hit on to the whole.
Ref<Boss> BossOf(const Object& caught) {
    const Ref<Boss> own = caught.Get<Boss>();
    return own || !caught.Parent() ? own : caught.Parent()->Get<Boss>();
}

}  // namespace

void MeshGenerator::GenerateMesh(std::span<const Ref<SnakeBody>> bodyList, int number) {
    // Every corner takes the head's height, which keeps the fan flat.
    const float height = Snake::Require().Owner().Position().y;
    _vertices.clear();
    for (const Ref<SnakeBody> segment : bodyList) {
        const Vec3 position = segment->Owner().Position();
        // Touching segment 8 takes segments 1 to 7 as corners. The rest is tail outside the loop.
        if (segment->bodyNumber < number) _vertices.emplace_back(position.x, height, position.z);
    }
    Generate();
}

void MeshGenerator::Generate() {
    _mesh = MakeFan(_vertices);
    _meshFilter->mesh = _mesh;
    _transparent = kFlashAlpha;

    DestroyCollider();
    _meshCollider->SetMesh(_mesh);
    _meshCollider->SetEnabled(true);
    _prevCollider = _meshCollider;

    FitToLoop(*ps);
    ps->Play();
    CallAfter(kArmedSeconds, [this] { DestroyCollider(); });
}

void MeshGenerator::DestroyCollider() {
    if (_prevCollider) _prevCollider->SetEnabled(false);
}

void MeshGenerator::OnContactBegins(Collider& other) {
    Object& caught = other.Owner();
    const Ref<Boss> boss = BossOf(caught);
    Bite(caught, kOverhead);
    CollectBill(caught);
    CollectEgg(caught);
    if (boss) {
        // A hit on a boss needs no room in the belly, yet it counts in the report.
        boss->Damage();
        CountBite();
    }
}

void MeshGenerator::OnContactLasts(Collider& other) {
    Object& caught = other.Owner();
    // Lasting contact bites again, and this is where props break.
    Bite(caught, {});
    CollectBill(caught);
    if (const Ref<BreakableObjects> prop = caught.Get<BreakableObjects>()) prop->DestroyObject();
}

void MeshGenerator::Bite(Object& caught, Vec3 refusalOffset) {
    const Ref<Eatable> creature = caught.Get<Eatable>();
    if (!creature) return;
    // Room is asked for at each bite. Without it the creature is not damaged and only the refusal
    // shows.
    if (Snake::Require().CanEat()) {
        CountBite();
        creature->Damage();
    } else {
        EffectsController::Require().PlayCapacityFullFeedback(caught.Position() + refusalOffset);
    }
}

void MeshGenerator::CountBite() {
    ++ateHumans;
    // Each bite restarts the wait, so bites less than 0.1 seconds apart end up in one report.
    cooldown = kReportSeconds;
}

void MeshGenerator::FrameStep() {
    cooldown -= Time::Delta();
    // The cooldown runs on below zero, so the count is what keeps idle frames from reporting.
    if (cooldown <= 0 && ateHumans > 0) ReportBites();
    FadeFlash();
}

void MeshGenerator::ReportBites() {
    OnSimultaneosEat.Raise(ateHumans);
    ateHumans = 0;
    FitToLoop(*ps2);
    ps2->Play();
}

void MeshGenerator::FadeFlash() {
    // With the default of 0.5 the alpha falls by 2 a second, so a flash that starts at 0.5 is gone
    // in a quarter of a second.
    _transparent -= Time::Delta() / timeToDisappear;
    if (_transparent < kFaintestAlpha) _transparent = 0;
    _newMeshMaterial->color.a = _transparent;
    _meshFilter->SetEnabled(_mesh && _transparent > 0);
}

// The effect goes to the loop's middle, and takes the loop's radius as its scale.
void MeshGenerator::FitToLoop(ParticleEffect& effect) const {
    // Without corners the effect stays where it was, and the division below is never by zero.
    if (_vertices.empty()) return;
    const float share = 1 / static_cast<float>(_vertices.size());
    Vec3 middle{};
    for (const Vec3& corner : _vertices) middle += corner * share;
    float radius = 0;
    // The radius is the mean distance: corners 1 and 3 away from the middle give a scale of 2.
    for (const Vec3& corner : _vertices) radius += Distance(corner, middle) * share;
    effect.Owner().SetPosition(middle);
    effect.Owner().SetLocalScale(radius);
}

}  // namespace coil
