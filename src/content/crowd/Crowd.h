#pragma once

// The creatures, bosses and props that levels are filled with. Sizes are in the level's units, at scale 1.
//
// Pooled templates, by ID:
//   "Stickman"  1.3 tall, radius 0.2.
//   "Flyer"     a stickman with a jetpack, which hovers out of reach three seconds in nine.
//   "Snowman"   three balls, three bites; radius 0.4.
//   "Piggy"     pays coins at once, and takes no room in the belly; radius 0.4.
//
// Things, by "kind". Every entry has "kind" and "at", and may have "name", "turn" and "scale". The name of
// anything that can be eaten is unique in its level.
//   "stickman"      Not pooled, so not part of the goal unless "aditional" is true. With "space" and
//                   "money" it is worth just that, whatever its size and the level.
//   "miner"         Roams within "distance" (default 5) of the level's root. Switch it on with an event.
//   "tower"         Radius 0.9. Two bites bring it down, with the three stickmen on top. It counts as
//                   one creature eaten, and is not part of the goal.
//   "prop"          Breaks in a loop, and blocks nothing. "look" is "crate", "barrel", "pumpkin", "cactus",
//                   "ice" or "mushroom"; each is about 1 across.
//   "lava"          A pool of radius 1. It kills the creatures that run into it, and spares the snake.
//   "dividingBoss"  Radius 1.25; seven hits. It needs walls all round, at least 3 high.
//   "jumpingBoss"   Radius 0.95; one hit for each of its "parts" (default 4). "targets" lists at least
//                   two places to leap to, as [x, z] in the level.
// A boss may have a "look": "slime" or "magma" if it divides, "scoops" or "totem" if it jumps.
namespace coil {

struct Content;
struct MainScene;

void LoadCrowd(Content& content);
// The egg drops with their popup, and the miner spawner.
void BuildCrowd(MainScene& main);

}  // namespace coil
