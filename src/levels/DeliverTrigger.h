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

    // How far the unloading of the belly has come since the head came in, from 0 to 1; -1 while there is
    // nothing to unload.
    float UnloadProgress() const;

    Ref<MoneyMachine> moneyMachine;
    // Where the bones jump to.
    Ref<Object> deliveryPosition;

private:
    Ref<Snake> snake;
    // Seconds between two bones.
    float delay = 0;
    // The bones in the belly when the unloading began.
    int unloading = 0;
};

}  // namespace coil
