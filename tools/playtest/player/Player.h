#pragma once

#include "playtest/player/Hand.h"
#include "playtest/player/Menus.h"
#include "playtest/player/Pilot.h"

namespace coil::playtest {

// The automatic player. It reads the running game, and acts on it only through its `Hand`.
class Player {
public:
    explicit Player(bool takesOffers) : menus(hand, takesOffers) {}

    // Before each frame that it is to play.
    void Step();
    // Takes its finger off the screen, so that someone else can play. The next `Step` goes on from whatever
    // it then finds.
    void StandBack();
    // In a word: an errand, or the name of a button.
    std::string_view Doing() const { return doing; }

private:
    void Think();

    Hand hand;
    Pilot pilot{hand};
    Menus menus;
    std::string_view doing;
    double nextGlance = 0;
    bool inMenus = false;
};

}  // namespace coil::playtest
