#pragma once

#include <array>
#include <memory>
#include <string_view>

#include "economy/boosters/Booster.h"
#include "foundation/Manager.h"

namespace coil {

class BoosterPickup;
class LevelLoaderAsync;
struct BoosterPersistentData;

// Owns the four boosters and runs their clocks.
class BoosterManager : public Manager<BoosterManager> {
public:
    static constexpr std::string_view BoosterPersistentDataKey = "BoosterPersistentData";

    void Wake() override;
    void Start() override;
    void FrameStep() override;

    // Of every activation, in seconds.
    float boosterTime = 30;
    Booster LenghtBoost;
    Booster SpeedBoost;
    Booster CapacityBoost;
    Booster EggBoost;

    // For free pickups on a timer, which no scene uses at present.
    bool CanShowBoosters() const;
    void StartCounter() { _enabledByAB = true; }
    void StopCounter() { _enabledByAB = false; }
    std::shared_ptr<coil::BoosterPersistentData> BoosterPersistentData() const {
        return _boosterPersistentData;
    }

    int MinLevelToShowBoosters = 1;

private:
    std::array<Booster*, 4> All() { return {&LenghtBoost, &SpeedBoost, &CapacityBoost, &EggBoost}; }

    bool _enabledByAB = false;
    bool _started = false;
    Ref<LevelLoaderAsync> _levelLoader;
    std::shared_ptr<coil::BoosterPersistentData> _boosterPersistentData;
    float _timePickupBooster = 0;
    Ref<BoosterPickup> _boosterPickup;
    bool _enabledUIBoosters = false;
};

}  // namespace coil
