#pragma once

#include "levels/Trigger.h"

namespace coil {

class MoneyMachine;
class Snake;

// The drop-off: unloads the belly into the money machine, a bone at a time.
class DeliverTrigger : public Trigger {
public:
    void Start() override;
    void OnContactBegins(Collider& other) override;
    void OnContactLasts(Collider& other) override;

    Ref<MoneyMachine> moneyMachine;
    // Where the bones jump to.
    Ref<Object> deliveryPosition;

private:
    // Its hold shows the unloading of the belly: how much of what the belly held when the head came in has
    // gone, while there is something left.
    std::optional<float> Unloaded() const;

    Ref<Snake> snake;
    // Seconds between two bones.
    float delay = 0;
    // The bones in the belly when the unloading began.
    int unloading = 0;
};

}  // namespace coil
