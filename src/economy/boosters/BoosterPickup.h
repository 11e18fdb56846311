#pragma once

#include "economy/boosters/BoosterPickupData.h"

namespace coil {

// A spot in a level that keeps its offer open while the snake's head is on it. It is never used up.
class BoosterPickup : public Component {
public:
    void Init(BoosterPickupData data);
    void HidePopupIfNeeded();

    void OnContactBegins(Collider& other) override;
    void OnContactEnds(Collider& other) override;

    Ref<Object> SpeedView;
    Ref<Object> LenghtView;
    Ref<Object> CapacityView;

private:
    BoosterPickupData _data;
};

}  // namespace coil
