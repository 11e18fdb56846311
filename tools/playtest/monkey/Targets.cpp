/*
 * Chooses random points, buttons, board places and landmarks from what the world holds at the
 * moment of asking. Where there is no button or place to aim at, a random point of the screen
 * takes its stead. The counts of earlier picks steer later ones towards buttons that have had
 * fewer.
 */
#include "playtest/monkey/Targets.h"

#include "economy/boosters/BoosterPickup.h"
#include "economy/eggs/Egg.h"
#include "levels/Trigger.h"
#include "meta/DragController.h"
#include "meta/MetaGameManager.h"
#include "meta/SinglePlace.h"
#include "platform/core/Screen.h"
#include "platform/render/Camera.h"
#include "platform/scene/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Controls.h"

namespace coil::playtest {
namespace {

constexpr float kOvershoot = 0.05f;
constexpr float kMissChance = 0.1f;
constexpr float kCoveredChance = 0.2f;
// Or the buttons that are always there would get nearly all of the taps.
constexpr float kLeastPickedChance = 0.5f;

template <class Kind>
void AddAll(std::vector<Ref<Object>>& objects) {
    for (const Ref<Kind> found : World::FindAll<Kind>()) objects.push_back(&found->Owner());
}

}  // namespace

Vec2 Targets::AnyPoint() {
    // On a screen 540 wide, x runs from -27 to 567.
    const Vec2 share{random.Range(-kOvershoot, 1 + kOvershoot), random.Range(-kOvershoot, 1 + kOvershoot)};
    return Screen::Size() * share;
}

Vec2 Targets::AnyButton() {
    auto buttons = World::FindAll<Button>();
    const bool anyWillDo = random.Value() < kCoveredChance;
    if (!anyWillDo) std::erase_if(buttons, [](Ref<Button> button) { return !Canvas::CanPress(*button); });
    // The test for an empty list comes first, so neither way of picking below ever gets one.
    if (buttons.empty() || random.Value() < kMissChance) return AnyPoint();

    // A name not seen before enters the map at 0, so a new button is among the least picked.
    // Buttons of the same name share a count.
    const auto count = [this](Ref<Button> button) -> int& { return timesPicked[button->Owner().Name()]; };
    const Ref<Button> button =
        random.Value() < kLeastPickedChance ? std::ranges::min(buttons, {}, count) : random.Pick(buttons);
    // Picks that ignored whether the button can be pressed are not counted.
    if (!anyWillDo) ++count(button);
    return Canvas::ScreenPointOf(button->Owner());
}

Vec2 Targets::AnyPlace() {
    const auto places = World::FindAll<SinglePlace>();
    if (places.empty()) return AnyPoint();
    const Camera& camera = *MetaGameManager::Require().Owner().Get<DragController>()->DragCamera;
    return camera.WorldToScreen(random.Pick(places)->GetPlaceSitPosition());
}

Ref<Object> Targets::AnyLandmark() {
    std::vector<Ref<Object>> landmarks;
    AddAll<Trigger>(landmarks);
    AddAll<BoosterPickup>(landmarks);
    AddAll<Egg>(landmarks);
    // Callers must check for null, as Wander does.
    return landmarks.empty() ? nullptr : random.Pick(landmarks);
}

}  // namespace coil::playtest
