#pragma once

#include <vector>

namespace coil {

struct QuantityCashData {
    int Level = 0;
    int Quantity = 0;
};

// What a cash reward is worth on each level.
struct ExtraCashData {
    // Of the last row that the level has reached; 0 before the first.
    int GetQuantity(int level) const;
    int GetCurrentQuantity() const;

    // In ascending order of level.
    std::vector<QuantityCashData> Data;
};

}  // namespace coil
