/*
 * Gives the economy tests short access to the wallet, the open popup and the joystick, on top of
 * GameTest. The helpers that wait do so by running game frames, so they change the state they
 * report on.
 */
#pragma once

#include "economy/coins/CoinManager.h"
#include "economy/rewards/ExtraCashData.h"
#include "foundation/PopupManager.h"
#include "platform/input/Input.h"
#include "platform/input/Joystick.h"
#include "support/GameTest.h"

namespace coil {

class EconomyTest : public GameTest {
protected:
    static CoinManager& Wallet() { return CoinManager::Instance(); }
    static bool AnyPopupIsOpen() { return static_cast<bool>(PopupManager::instance->currentPopup); }

    // Taps there, and says whether the finger steered the snake while it was down.
    bool TapSteers(Vec2 screenPoint) {
        Input::Send(PointerEvent{PointerEvent::Phase::Down, screenPoint});
        // The press must last a frame, or the joystick would have no chance to react before it is
        // read.
        Frames(1);
        const bool steered = Joystick::MovementHeld();
        Input::Send(PointerEvent{PointerEvent::Phase::Up, screenPoint});
        Frames(1);
        return steered;
    }

    int CoinsOnceLanded() {
        // Two seconds outlast the flight of the coin sprites.
        Seconds(2);
        return Coins();
    }
};

}  // namespace coil
