#pragma once

#include <optional>

namespace coil::playtest {

// The row of the upgrade panel to buy next: the cheapest, if the coins reach.
std::optional<size_t> NextPurchase();
// Coins that land while the panel is open do not change its rows; it has to be opened again.
bool IsRowOutOfDate(size_t row);

}  // namespace coil::playtest
