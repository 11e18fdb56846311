/*
 * Tracks by placement which free pickups are used, in the order of the pickup table.
 */
#include "economy/boosters/BoosterPersistentData.h"

#include "economy/boosters/BoosterPickupData.h"

namespace coil {

BoosterPersistentData::BoosterPersistentData(const BoosterPickupsData& pickups) {
    for (const BoosterPickupData& pickup : pickups.Boosters) {
        // Keeping the table's order lets the index of the next free pickup serve for that table
        // too.
        BoosterUsedDatas.emplace_back(pickup.placementID);
    }
}

int BoosterPersistentData::GetIndexNextFreePickup() const {
    // With the first two used and the third not, this gives 2.
    const auto found = std::ranges::find(BoosterUsedDatas, false, &FreeBoosterUsedData::Used);
    return found == BoosterUsedDatas.end() ? -1 : static_cast<int>(found - BoosterUsedDatas.begin());
}

size_t BoosterPersistentData::IndexOf(std::string_view id) const {
    // Where an identifier occurs twice, the first entry answers for both.
    const auto found = std::ranges::find(BoosterUsedDatas, id, &FreeBoosterUsedData::ID);
    if (found == BoosterUsedDatas.end()) throw Error("There is no booster pickup {}", id);
    return found - BoosterUsedDatas.begin();
}

}  // namespace coil
