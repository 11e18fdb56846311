/*
 * Holds the scene's tag strings as compile-time constants; being inline, each has one definition
 * shared by the source files that include it.
 */
#pragma once

#include "platform/scene/Tag.h"

namespace coil::tags {

inline constexpr Tag kPlayer{"Player"};
inline constexpr Tag kSnakeBody{"SnakeBody"};
inline constexpr Tag kEatable{"Eatable"};
inline constexpr Tag kBoss{"Boss"};
inline constexpr Tag kEgg{"Egg"};
inline constexpr Tag kMoney{"Money"};
inline constexpr Tag kSafeArea{"SafeArea"};
inline constexpr Tag kNotWalkable{"NotWalkable"};
inline constexpr Tag kLava{"Lava"};

}  // namespace coil::tags
