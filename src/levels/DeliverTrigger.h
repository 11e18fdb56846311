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
    Ref<Snake> snake;
    // Seconds between two bones.
    float delay = 0;
};

}  // namespace coil
