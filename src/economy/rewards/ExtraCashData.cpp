/*
 * Looks up a level's cash amount in a table of level thresholds.
 */
#include "economy/rewards/ExtraCashData.h"

#include "levels/LevelLoaderAsync.h"

namespace coil {

int ExtraCashData::GetQuantity(int level) const {
    int quantity = 0;
    for (const QuantityCashData& row : Data) {
        // With rows for levels 1, 5 and 10, level 7 stops at the third and keeps the second's
        // quantity.
        if (level < row.Level) break;
        quantity = row.Quantity;
    }
    return quantity;
}

int ExtraCashData::GetCurrentQuantity() const {
    return GetQuantity(LevelLoaderAsync::Require().Level());
}

}  // namespace coil
