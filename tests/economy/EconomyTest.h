#pragma once

#include "economy/coins/CoinManager.h"
#include "economy/rewards/ExtraCashData.h"
#include "foundation/PopupManager.h"
#include "support/GameTest.h"

namespace coil {

class EconomyTest : public GameTest {
protected:
    static CoinManager& Wallet() { return CoinManager::Instance(); }
    static bool AnyPopupIsOpen() { return static_cast<bool>(PopupManager::instance->currentPopup); }

    int CoinsOnceLanded() {
        Seconds(2);
        return Coins();
    }
};

}  // namespace coil
