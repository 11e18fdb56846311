#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/Template.h"

namespace coil {

class BrenmarPooledPrefab;
class Eatable;
class Json;
class CustomizationsData;
class UpgradeConfigData;
struct EggPassingConfig;
struct EnvironmentColorConfigData;
struct ExtraCashData;
struct GameData;
struct MetaTuning;
struct LevelCatalog;
struct MinerConfig;
struct SnakeContent;
struct RewardTuning;
struct StickmanColorConfigData;

// Makes an object of a level into a thing. The object already has its name and its place.
using ThingBuilder = std::function<void(Object&)>;
// Checks a thing's entry when the level file is read.
using ThingReader = std::function<ThingBuilder(const Json& entry)>;
// Rejects an entry with a field that is neither common to all things nor one of its kind's own.
void AllowThingFields(const Json& entry, std::initializer_list<std::string_view> own);

// The data and templates that more than one corner of the game builds with. It lasts as long as the game.
struct Content {
    std::shared_ptr<GameData> gameData;
    std::shared_ptr<UpgradeConfigData> speedUpgrade;
    std::shared_ptr<UpgradeConfigData> lengthUpgrade;
    std::shared_ptr<UpgradeConfigData> capacityUpgrade;
    // What a cash offer pays on each level.
    std::shared_ptr<ExtraCashData> cash;
    std::shared_ptr<RewardTuning> rewards;
    std::shared_ptr<StickmanColorConfigData> stickmanColors;
    std::shared_ptr<const EnvironmentColorConfigData> environmentColors;
    std::shared_ptr<EggPassingConfig> eggDrops;
    Template<Eatable> bonusMiner;
    std::shared_ptr<MinerConfig> bonusMinerLevels;
    std::shared_ptr<const LevelCatalog> levels;
    std::shared_ptr<SnakeContent> snake;
    std::shared_ptr<CustomizationsData> skins;
    std::shared_ptr<MetaTuning> meta;

    std::vector<Template<BrenmarPooledPrefab>> pooled;
    // What a level file can place besides its pooled crowd, by the entry's "kind".
    std::map<std::string, ThingReader, std::less<>> things;
};

// Reads and checks every data file. Throws an `Error` that names a bad one.
void LoadContent(Content& content);

}  // namespace coil
