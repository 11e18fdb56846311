#pragma once

#include <string_view>

#include "platform/render/Mesh.h"

namespace coil {

inline constexpr Color kWood = Color::Hex(0xe0a366);
inline constexpr Color kDarkWood = Color::Hex(0x9c6035);

// A plant or a stone that stands on the origin, mostly in the given colour; null for an unknown model.
//   About 2.5 tall:    tree, fruitTree, pine, snowyPine, palm, cactus, column, crystals, toadstool, spire
//   Knee-high:         bush, rock, fern, shards
//   Next to nothing:   flower, tuft, pebbles, snowflake, starfish, shell, ripples
MeshPtr MakeDecoration(std::string_view model, Color color);

}  // namespace coil
