#pragma once

#include <vector>

#include "platform/scene/Task.h"
#include "platform/scene/Template.h"

namespace coil {

class Item;
class Money;
class MoneyPile;

// Turns each delivered bone into a bill of the same value, and lays it on the lowest pile.
class MoneyMachine : public Component {
public:
    void CreateMoney(Item& item);
    // The pile that the next bill goes to.
    MoneyPile& GetMoneyPosition() const;
    Routine MoveMoney(Ref<Money> money, Ref<MoneyPile> pile);

    Template<Money> moneyPrefab;
    // Of a flying bill, in the level's units a second.
    float speed = 1;
    std::vector<Ref<MoneyPile>> moneyPile;
    // Where bills come out, and where the player picks them up.
    Ref<Object> initialPosition;
    Ref<Object> finalPosition;
    // Raised for every bill, for the machine's animation.
    SceneEvent<> onMoneyCreated;

    // Nothing reads these at present.
    std::vector<int> moneyValues;
    float moneyDelay = 0.1f;
    float currentTime = 0;

private:
    float RootScale() const { return Owner().Root().LocalScale().x; }
};

}  // namespace coil
