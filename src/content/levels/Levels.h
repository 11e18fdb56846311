#pragma once

#include <map>
#include <string>
#include <vector>

#include "content/levels/LevelScene.h"

namespace coil {

struct MainScene;

// Every level, and the orders in which they are played.
struct LevelCatalog {
    LevelThemes themes;
    std::map<std::string, LevelPlan> plans;
    std::vector<std::string> controlLevels;
    std::vector<std::string> onlyBossProgression;
    LevelSupplies supplies;
};

// Reads all the level files. Every kind of creature and thing must be in `content` by now.
void LoadLevels(Content& content);
// The loader with its bridge and its confetti, and the sea.
void BuildLevels(MainScene& main);

}  // namespace coil
