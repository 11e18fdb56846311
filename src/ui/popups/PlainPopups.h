#pragma once

#include "foundation/UiPopup.h"

// Popups with no behaviour of their own. Nothing in the game's flow shows them.
namespace coil {

template <class T>
class PlainPopup : public UiPopup {
public:
    static inline Ref<UiPopup> instance;

    void Wake() override { instance = this; }
};

class AlertPopup : public PlainPopup<AlertPopup> {};
class InterstitialPopup : public PlainPopup<InterstitialPopup> {};
class RatePopup : public PlainPopup<RatePopup> {};

}  // namespace coil
