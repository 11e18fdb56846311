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
    // When someone else takes over, and when they hand back: it lets go of everything, and its next `Step`
    // goes on from whatever it finds.
    void ChangeHands();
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
