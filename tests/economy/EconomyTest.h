#pragma once

#include "economy/coins/CoinManager.h"
#include "economy/rewards/ExtraCashData.h"
#include "foundation/PopupManager.h"
#include "support/GameTest.h"

namespace coil {

struct EconomyTest : GameTest {
    static CoinManager& Wallet() { return CoinManager::Instance(); }
    static int Coins() { return Wallet().coinCurrency.Get(); }
    static bool AnyPopupIsOpen() { return static_cast<bool>(PopupManager::instance->currentPopup); }

    int CoinsOnceLanded() {
        Seconds(2);
        return Coins();
    }

    void TakeVideo(std::string_view button) {
        Tap(button);
        WatchVideo();
    }
};

}  // namespace coil
