#pragma once

#include "content/MainScene.h"

namespace coil {

// The catalogue, from assets/tuning/skins.json.
void LoadSkins(Content& content);
// The skins screen, its preview snake and their manager.
void BuildSkins(MainScene& main);

}  // namespace coil
