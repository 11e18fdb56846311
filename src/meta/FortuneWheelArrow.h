#pragma once

#include "platform/scene/Object.h"

namespace coil {

class SinglePriceZone;
class UIController;

// The wheel's pointer: it knows the zone under it, and ticks over the pegs.
class FortuneWheelArrow : public Component {
public:
    Ref<SinglePriceZone> GetSelectedPrice() const { return _selectedPriceZone; }

    void Wake() override;
    void OnContact2DBegins(Collider2D& other) override;

private:
    Ref<SinglePriceZone> _selectedPriceZone;
    Ref<UIController> _uiController;
};

}  // namespace coil
