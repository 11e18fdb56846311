/*
 * Picks up a touched bill or egg, checking the tag first and asking for the component only on a
 * match.
 */
#include "snake/Pickups.h"

#include "economy/eggs/Egg.h"
#include "foundation/Tags.h"
#include "levels/Money.h"

namespace coil {

void CollectBill(const Object& touched) {
    if (!touched.HasTag(tags::kMoney)) return;
    if (const Ref<Money> bill = touched.Get<Money>()) bill->Collect();
}

void CollectEgg(const Object& touched) {
    if (touched.HasTag(tags::kEgg)) touched.Get<Egg>()->GetEgg();
}

}  // namespace coil
