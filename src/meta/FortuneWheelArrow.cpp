/*
 * Keeps the last price zone touched, which stays selected until the arrow touches another, and has
 * the UI make the arrow skip at each star.
 */
#include "meta/FortuneWheelArrow.h"

#include "foundation/Markers.h"
#include "meta/UIController.h"
#include "platform/physics/Collider2D.h"
#include "platform/scene/World.h"

namespace coil {

void FortuneWheelArrow::Wake() {
    _uiController = World::FindFirst<UIController>();
}

void FortuneWheelArrow::OnContact2DBegins(Collider2D& other) {
    if (const auto zone = other.Owner().Get<SinglePriceZone>()) _selectedPriceZone = zone;
    if (other.Owner().Get<SingleFortuneWheelStar>()) _uiController->MakeArrowSkip();
}

}  // namespace coil
