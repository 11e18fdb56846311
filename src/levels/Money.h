#pragma once

#include "platform/scene/Object.h"

namespace coil {

class BrenmarPooledPrefab;

// A stack of bills beside the money machine.
class MoneyPile : public Component {
public:
    // The top of the stack, in the world.
    Vec3 GetMoneyPosition() const;

    // Bills that lie on it or are on their way.
    int pileCount = 0;
    // The height of one bill.
    float step = 0;
};

// A bill.
class Money : public Component {
public:
    // Pays it, unless it is still flying or has been paid.
    void Collect();

    int value = 0;
    bool canCollect = false;
    Ref<BrenmarPooledPrefab> pooledPrefab;
    Ref<MoneyPile> pile;
};

// Marks the place of a bill.
class MoneyPlacement : public Component {
public:
    Ref<Money> money;
};

}  // namespace coil
