#pragma once

#include <vector>

#include "economy/boosters/BoosterPickupData.h"
#include "platform/scene/SceneSingleton.h"
#include "platform/storage/PrefValue.h"

namespace coil {

class UpgradePopup;
enum class AdKind;

// What a booster would cost in coins.
struct CashBoosterPriceData {
    struct PriceData {
        int Id = 0;
        int Price = 0;
    };

    int GetInitialPrice() const { return Prices.at(0).Price; }
    int GetPrice(int boosterLevel) const;

    std::vector<PriceData> Prices;
};

// The gate for a cash popup that would come up once a level. Nothing asks it at present.
class BoosterCashManager : public SceneSingleton<BoosterCashManager> {
public:
    void ResetTime();
    void OpenAd(AdKind) { SetEnabled(false); }
    void CloseAd(AdKind) { ResetTime(); }
    bool ShouldShow() const;
    float TimeToShow() const;

    void Wake() override;

    BoosterPickupData data;

private:
    float _currentTime = 0;
    Ref<UpgradePopup> _upgradePopup;
    PrefValue<int> lastLevel{"LASTLEVELCASHPOPUP"};
};

}  // namespace coil
