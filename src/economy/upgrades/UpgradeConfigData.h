#pragma once

#include <string>
#include <vector>

#include "platform/core/CallbackList.h"
#include "platform/storage/PrefValue.h"
#include "platform/ui/Sprite.h"

namespace coil {

struct RewardPlacement;

struct UpgradeConfig {
    float value = 0;
    // Of reaching this level from the one below.
    int price = 0;
};

// One of the snake's upgrades: its table, its saved level, and the ways to raise it.
class UpgradeConfigData : public Tracked {
public:
    static constexpr int kNoPrice = -1;

    // Binds the saved values.
    void Init(const std::string& id);
    // Moves on to today's count of videos.
    void UpgradeDay();

    // From 0. Free level-ups can take it past the table's last row.
    int GetLevel() const;
    float GetValue() const;
    // Of the next level, or `kNoPrice` when there is none.
    int GetPrice() const;
    bool HasUpgrade() const { return GetLevel() < Rows() - 1; }
    bool IsAffordable() const;
    bool CanUpgrade(int toLevel) const { return toLevel < Rows(); }
    // Three videos a day, and one for each run of the game.
    bool CanUseRv() const;

    // For coins, for nothing, and for a video.
    void Upgrade();
    void UpgradeFree();
    void UpgradeFree(const RewardPlacement&) { UpgradeFree(); }
    void RvUpgrade();

    // Fills the table's values with a straight line.
    void IncrementalValue(float initialValue, float incrementalValue);

    std::string ID;
    std::string RV_ID;
    std::string name;
    Sprite icon;
    // Raised with the name and the new level.
    CallbackList<std::string, int> onUpgradeOption;
    // One row for each level, and at least one.
    std::vector<UpgradeConfig> upgrade;

private:
    int Rows() const { return static_cast<int>(upgrade.size()); }
    bool Pay();

    PrefValue<int> RvDailyCount;
    PrefValue<int> level;
    bool rvInSession = false;
};

}  // namespace coil
