/*
 * Carries an egg from place to place and times its animations, glow, shadow and income label.
 * Picking it up clears the old target, each drag step probes the board below for a new one, and
 * the drop either settles the egg on a free place or lays it on a matching egg for a merge. Target
 * sets the selected place and its two flags together, and the drop relies on them agreeing. SitOn
 * must have given the egg a home before it is picked up or sent back.
 */
#include "meta/SingleDragableObject.h"

#include "foundation/Layers.h"
#include "foundation/Markers.h"
#include "meta/ParticlesManager.h"
#include "meta/SinglePlace.h"
#include "platform/anim/Animator.h"
#include "platform/physics/Physics.h"
#include "platform/ui/Graphics.h"

namespace coil {
namespace {

constexpr float kCarryHeight = 1;
// The ray starts a little above the egg's origin, so a surface level with that origin is still
// below the start.
constexpr float kFloorProbeRise = 0.2f;
constexpr float kFloorProbeLength = 100;
constexpr float kShadowProbeRise = 1;
constexpr Vec3 kShadowOutOfSight{0, -10, 0};

// Seconds into a spawn animation.
constexpr float kPuffTime = 0.05f;
constexpr float kSpawnLanding = 0.5f;
constexpr float kSpawnRebound = 0.6f;
constexpr float kMergeLanding = 0.3f;
constexpr float kLittleMergeLanding = 0.2f;

// Ties go to the even neighbour.
double ToOneDecimal(float value) {
    // The product is taken in double, where it is exact for a float, so only true halves count as
    // ties: 2.25 gives 22.5 and then 2.2, while 2.75 gives 27.5 and then 2.8.
    return std::nearbyint(static_cast<double>(value) * 10) / 10;
}

}  // namespace

void SingleDragableObject::Wake() {
    _collider = Owner().Get<Collider>();
    _animator = Owner().Get<Animator>();
    _renderer = Owner().GetInChildren<Renderer>();
    SetPriceText();
}

void SingleDragableObject::SitOn(SinglePlace& place) {
    // The old home is freed before the new one is taken. When both are the same place, as when an
    // egg is sent back, the reverse order would leave it marked free with the egg on it.
    if (_sitingPlace) _sitingPlace->FreePlace();
    _sitingPlace = place;
    place.TakePlace(*this);
    PutDownAt(place);
}

// Moves the egg without touching who holds the place, so a merge drop can use it on a place that
// keeps its own egg. The selected place is not cleared and can still be read after the drop.
void SingleDragableObject::PutDownAt(const SinglePlace& place) {
    _isPickedUp = false;
    StopShaking();
    if (_selectedPlace) _selectedPlace->SelectPlace(false);
    Owner().SetPosition(place.GetPlaceSitPosition());
    MoveShadow();
}

void SingleDragableObject::PickUpObject() {
    _isPickedUp = true;
    // Forgets the target of the last drop, so letting go without a drag takes the egg home.
    Target(nullptr);
    _sitingPlace->LiftEgg();
    const Vec3 position = Owner().Position();
    Owner().SetPosition({position.x, kCarryHeight, position.z});
    MoveShadow();
}

void SingleDragableObject::DragObject(Vec3 inputPosition) {
    if (_isPickedUp) Owner().SetPosition({inputPosition.x, Owner().Position().y, inputPosition.z});
    MoveShadow();
    const Ref<SinglePlace> below = GetFloorDown();
    // Passing over an egg that does not match keeps the last good target.
    if (below && below->IsBusy() && !below->CanMerge(*this)) return;
    // Off the board `below` is null, which clears the target. Acting only on a change keeps the
    // highlight from being set again on each step.
    if (below != _selectedPlace) Target(below);
}

void SingleDragableObject::Target(Ref<SinglePlace> place) {
    if (_selectedPlace) _selectedPlace->SelectPlace(false);
    _selectedPlace = place;
    _newPlaceSelected = static_cast<bool>(place);
    // DragObject lets a busy place through only if it can merge, so being busy is enough here.
    _canUpgrade = place && place->IsBusy();
    if (place) place->SelectPlace(true);
    _animator->Set("IsShaking", _canUpgrade);
}

void SingleDragableObject::PlaceCharacter() {
    if (!_isPickedUp) return;
    if (_canUpgrade) {
        // The egg gives up its home but does not take the target, which still belongs to the egg
        // lying there.
        _sitingPlace->FreePlace();
        PutDownAt(*_selectedPlace);
    } else {
        SitOn(_newPlaceSelected ? *_selectedPlace : *_sitingPlace);
    }
}

void SingleDragableObject::PlaceCharacterBack() {
    SitOn(*_sitingPlace);
}

Ref<SinglePlace> SingleDragableObject::GetFloorDown() const {
    const Ray probe{Owner().Position() + kUp * kFloorProbeRise, kDown};
    const auto hit = Physics::Raycast(probe, kFloorProbeLength, layers::kBoard);
    return hit ? hit->collider->Owner().Get<SinglePlace>() : nullptr;
}

void SingleDragableObject::MoveShadow() {
    const Ray probe{Owner().Position() + kUp * kShadowProbeRise, kDown};
    const auto hit = Physics::Raycast(probe, Physics::kEndless, layers::kBoard);
    const bool onBoard =
        hit && (hit->collider->Owner().Get<Platform>() || hit->collider->Owner().Get<SinglePlace>());
    // Anything on the layer other than a platform or a place also sends the shadow out of sight.
    ShadowTransform->SetPosition(onBoard ? hit->point : kShadowOutOfSight);
}

void SingleDragableObject::EnableCollider(bool state) {
    _collider->SetEnabled(state && !_isMerging);
}

void SingleDragableObject::StartShaking() {
    _animator->Set("IsShaking", true);
}

void SingleDragableObject::StopShaking() {
    _animator->Set("IsShaking", false);
}

void SingleDragableObject::BeginMerge(std::string_view trigger, float glowStep) {
    // Nothing in this class clears the flag, so the collider cannot be switched on again once a
    // merge has begun.
    _isMerging = true;
    EnableCollider(false);
    _currentemisionChangeSpeed = glowStep;
    _animator->SetTrigger(trigger);
}

void SingleDragableObject::ExecuteEffect() {
    _emisionIntensity += _currentemisionChangeSpeed;
    _emmisionColorChangeTime += _currentemisionChangeSpeed;
    Color& glow = _renderer->OwnMaterial().emission;
    // The result feeds the next call, so the glow compounds. With a step of 0.1, a black channel
    // becomes 0.1 * 1.1 = 0.11, then 0.288 * 1.2, about 0.35.
    glow = Lerp(glow, kWhite, _emmisionColorChangeTime) * _emisionIntensity;
}

void SingleDragableObject::MakeSpawnEffect() {
    _animator->SetTrigger("Spawn");
    LandAfter(kSpawnLanding);
    CallAfter(kSpawnRebound, [this] { MakeDustParticles(); });
}

void SingleDragableObject::MakeMergeSpawnEffect() {
    _animator->SetTrigger("MergeSpawn");
    CallAfter(kPuffTime, [this] { MakeStarPuffParticles(); });
    LandAfter(kMergeLanding);
}

void SingleDragableObject::MakeLilMergeSpawnEffect() {
    _animator->SetTrigger("LilMergeSpawn");
    CallAfter(kPuffTime, [this] { MakePuffParticles(); });
    LandAfter(kLittleMergeLanding);
}

void SingleDragableObject::LandAfter(float seconds) {
    CallAfter(seconds, [this] {
        FastShadowPlacement();
        MakeDustParticles();
    });
}

void SingleDragableObject::MakeStarPuffParticles() {
    ParticlesManager::Current->MakeStarPuffParticles(_rigTransform->Position());
}

void SingleDragableObject::MakePuffParticles() {
    ParticlesManager::Current->MakePuffParticles(_rigTransform->Position());
}

void SingleDragableObject::MakeDustParticles() {
    // Tested when the delayed call fires, so an egg picked up before it lands raises no dust.
    if (!_isPickedUp) ParticlesManager::Current->MakeDustParticles(Owner().Position());
}

int SingleDragableObject::GenerateMoney() {
    if (_moneyPerTime > 0) _moneyEffectAnimator->SetTrigger("Pop");
    return _moneyPerTime;
}

std::string SingleDragableObject::IncomeLabel(int money) {
    constexpr int kThousand = 1'000, kMillion = 1'000'000;
    const auto amount = static_cast<float>(money);
    if (money >= kMillion) return fmt::format("+{}M$", ToOneDecimal(amount / kMillion));
    if (money >= kThousand) return fmt::format("+{}K$", ToOneDecimal(amount / kThousand));
    return fmt::format("+{}$", money);
}

void SingleDragableObject::SetPriceText() {
    // The label is a snapshot; after a change of income this has to be called again.
    _moneyEffectText->SetText(IncomeLabel(_moneyPerTime));
}

void SingleDragableObject::SetUpFromPrefab() {
    std::vector<Ref<Object>> parts;
    // Inactive parts are not counted, so hiding or reordering parts changes what the fixed indexes
    // below pick out.
    Owner().Visit(Search::ActiveOnly, [&parts](Object& part) { parts.emplace_back(part); });
    _moneyEffectText = Owner().GetInChildren<Text>();
    _moneyEffectAnimator = Owner().AllInChildren<Animator>().at(1);
    _rigTransform = parts.at(1);
    ShadowTransform = parts.at(3);
}

}  // namespace coil
