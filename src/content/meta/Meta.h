#pragma once

#include "content/MainScene.h"

namespace coil {

void LoadMeta(Content& content);
// After the HUD, whose egg badge it keeps up to date.
void BuildMeta(MainScene& main);

}  // namespace coil
