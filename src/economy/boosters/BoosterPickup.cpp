/*
 * Shows the view that fits its offer, and opens the boosters popup when the player touches it.
 * Init must come before any contact, since the popup is filled from the stored data.
 */
#include "economy/boosters/BoosterPickup.h"

#include "economy/boosters/BoosterManager.h"
#include "economy/boosters/BoostersPopup.h"
#include "foundation/PopupManager.h"
#include "foundation/Tags.h"
#include "platform/physics/Collider.h"

namespace coil {

void BoosterPickup::Init(BoosterPickupData data) {
    _data = std::move(data);
    // At most one view is on; a placement that matches none of the three, such as one for money,
    // leaves them all off.
    SpeedView->SetActive(_data.placementID == BoosterPickupData::kSpeedPlacement);
    LenghtView->SetActive(_data.placementID == BoosterPickupData::kLengthPlacement);
    CapacityView->SetActive(_data.placementID == BoosterPickupData::kCapacityPlacement);
}

void BoosterPickup::OnContactBegins(Collider& other) {
    if (other.HasTag(tags::kPlayer)) {
        PopupManager::instance->ShowPopup(*BoostersPopup::instance);
        BoostersPopup::instance->Init(_data);
    }
    BoosterManager::Instance().StopCounter();
}

void BoosterPickup::OnContactEnds(Collider& other) {
    if (other.HasTag(tags::kPlayer)) HidePopupIfNeeded();
    BoosterManager::Instance().StartCounter();
}

void BoosterPickup::HidePopupIfNeeded() {
    // The popup may already be gone when contact ends.
    if (BoostersPopup::instance) BoostersPopup::instance->Close();
}

}  // namespace coil
