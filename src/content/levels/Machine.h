#pragma once

#include "content/Content.h"

namespace coil {

class Money;
class MoneyMachine;

// From the machine's foot: the tray with the piles of bills, and the funnel that takes the bones.
inline constexpr Vec3 kPiles{2.45f, 0, 0};
inline constexpr Vec3 kHopper{0, 1.6f, 0};

// Adds the bill to the pooled templates, and returns it.
Template<Money> LoadBill(Content& content);
MoneyMachine& BuildMachine(Object& parent, Vec3 place, const Template<Money>& bill);

}  // namespace coil
