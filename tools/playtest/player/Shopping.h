#pragma once

#include <optional>

namespace coil::playtest {

// The row of the upgrade panel to buy next: the cheapest, if the coins reach.
std::optional<size_t> NextPurchase();

}  // namespace coil::playtest
