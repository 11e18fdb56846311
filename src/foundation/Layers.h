#pragma once

#include "platform/scene/Tag.h"

namespace coil::layers {

inline constexpr Layer kDefault{0};
inline constexpr Layer kGround{1};
inline constexpr Layer kWall{2};
inline constexpr Layer kLava{3};
inline constexpr Layer kHead{4};
inline constexpr Layer kSegment{5};
// The area inside a closed loop.
inline constexpr Layer kCapture{6};
inline constexpr Layer kCreature{7};
inline constexpr Layer kBoss{8};
// Bills and eggs.
inline constexpr Layer kPickup{9};
// Safe areas, hold-to-activate zones and booster spots.
inline constexpr Layer kZone{10};
inline constexpr Layer kProp{11};
// Ragdolls and the pieces of broken props.
inline constexpr Layer kDebris{12};

// The egg board and the skins' preview stand apart from the levels, each with a camera of its own.
inline constexpr Layer kBoard{13};
inline constexpr Layer kBoardEgg{14};
inline constexpr Layer kPreview{15};
inline constexpr Layer kUi{16};

inline constexpr LayerMask kEnvironment = kGround | kWall | kLava;
inline constexpr LayerMask kMetaGame = kBoard | kBoardEgg;
inline constexpr LayerMask kLevelWorld = ~(kMetaGame | kPreview | kUi);

}  // namespace coil::layers
