/*
 * Takes a bill from the pool for an item, assigns it to the pile with the lowest count and flies
 * it there over several frames. The count goes up at take-off, so bills still in the air influence
 * which pile comes next and how high the next one lands. The bill can be collected once it has
 * landed.
 */
#include "levels/MoneyMachine.h"

#include "foundation/BrenmarPooledPrefab.h"
#include "foundation/PoolManager.h"
#include "levels/Money.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider.h"
#include "snake/Item.h"

namespace coil {
namespace {

constexpr float kLandingDistance = 0.1f;

}  // namespace

void MoneyMachine::CreateMoney(Item& item) {
    MoneyPile& pile = GetMoneyPosition();
    const BrenmarPooledPrefab& bill = PoolManager::Require().CreateObjectFromPool(
        *moneyPrefab->pooledPrefab, initialPosition->Position(), initialPosition->Rotation(),
        moneyPrefab->Owner().LocalScale() * RootScale());
    Money& money = *bill.Owner().Get<Money>();
    money.pile = pile;
    money.value = item.value;
    // Must precede `MoveMoney`, which takes its target height from the count. On a pile of 3 the
    // new bill aims 4 steps up.
    ++pile.pileCount;
    MoveMoney(money, pile);
    onMoneyCreated.Raise();
}

MoneyPile& MoneyMachine::GetMoneyPosition() const {
    if (moneyPile.empty()) throw Error("{} has no piles", Owner().Name());
    // Among equally low piles the first in the list wins.
    return **std::ranges::min_element(moneyPile, {}, [](const auto& pile) { return pile->pileCount; });
}

Routine MoneyMachine::MoveMoney(Ref<Money> money, Ref<MoneyPile> pile) {
    // Fixed for the whole flight, so bills added or collected meanwhile do not shift it.
    const Vec3 target = pile->GetMoneyPosition();
    money->canCollect = false;
    // The head collects when a contact begins, so one that waits at the pile must not meet the bill too soon.
    const Ref<Collider> trigger = money->Owner().Get<Collider>();
    trigger->SetEnabled(false);
    while (Distance(money->Owner().Position(), target) > kLandingDistance) {
        Object& bill = money->Owner();
        // Speed is scaled with the level: 1 at root scale 2 is 2 world units a second.
        bill.SetPosition(MoveTowards(bill.Position(), target, Time::Delta() * speed * RootScale()));
        co_await NextFrame();
    }
    money->Owner().SetPose({target, pile->Owner().Rotation()});
    // Set before the trigger comes back on, so that the contact this starts finds a bill that can
    // be collected.
    money->canCollect = true;
    trigger->SetEnabled(true);
}

}  // namespace coil
