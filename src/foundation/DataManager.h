/*
 * Keeps two tuning assets alive and gives them out as shared pointers, which are set once, at
 * construction.
 */
#pragma once

#include <memory>

#include "foundation/GameData.h"
#include "platform/scene/SceneSingleton.h"

namespace coil {

struct StickmanColorConfigData;

// Hands out the tuning assets.
class DataManager : public SceneSingleton<DataManager> {
public:
    // The type is written with `coil::` because inside this class the plain name `GameData` means
    // the method.
    DataManager(std::shared_ptr<coil::GameData> gameData,
                std::shared_ptr<StickmanColorConfigData> stickmanColors)
        : _gameData(std::move(gameData)), _stickmanColorConfig(std::move(stickmanColors)) {}

    const std::shared_ptr<coil::GameData>& GameData() const { return _gameData; }
    const std::shared_ptr<StickmanColorConfigData>& StickmanColorConfig() const {
        return _stickmanColorConfig;
    }

private:
    std::shared_ptr<coil::GameData> _gameData;
    std::shared_ptr<StickmanColorConfigData> _stickmanColorConfig;
};

}  // namespace coil
