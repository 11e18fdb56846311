#pragma once

#include "platform/core/Color.h"
#include "platform/ui/Sprite.h"

namespace coil::theme {

inline constexpr Color kInk = Color::Hex(0x1d2b53);
inline constexpr Color kSea = Color::Hex(0x2aa7f0);
inline constexpr Color kSky = Color::Hex(0x6fdcff);
inline constexpr Color kGrass = Color::Hex(0x8fe06a);
inline constexpr Color kCliff = Color::Hex(0xc9824a);
inline constexpr Color kSand = Color::Hex(0xffe3a3);
inline constexpr Color kSnake = Color::Hex(0x3d8bff);
inline constexpr Color kFullBelly = Color::Hex(0xffa62e);
inline constexpr Color kRed = Color::Hex(0xff4d6d);
inline constexpr Color kPurple = Color::Hex(0xa45cff);
inline constexpr Color kCoin = Color::Hex(0xffcf33);
inline constexpr Color kBuy = Color::Hex(0x3ecf6a);
inline constexpr Color kVideo = Color::Hex(0xff8a1f);
inline constexpr Color kButton = Color::Hex(0x5b6fd6);

// Lesser text and idle markers; a row on a card; the card's lower edge.
inline constexpr Color kMuted = Color::Hex(0x7a84ad);
inline constexpr Color kRow = Color::Hex(0xeef1ff);
inline constexpr Color kCardEdge = Color::Hex(0xc9cfee);
// Behind numbers that lie over the world, and behind a popup.
inline constexpr Color kSmoke = kInk.WithAlpha(0.78f);
inline constexpr Color kShade = Color::Hex(0x141f66).WithAlpha(0.72f);

// The faces of buttons.
inline const Sprite kBlueButton{"button_blue"};
inline const Sprite kGreenButton{"button_green"};
inline const Sprite kOrangeButton{"button_orange"};
inline const Sprite kRedButton{"button_red"};
inline const Sprite kGrayButton{"button_gray"};

}  // namespace coil::theme
