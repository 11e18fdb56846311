#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/core/Ref.h"

namespace coil {
class Button;
}

namespace coil::playtest {

class Hand;

// Finds buttons on the screen, and has the hand tap them.
class Tapper {
public:
    explicit Tapper(Hand& hand) : hand(hand) {}

    // Each says whether the button is shown. One that has not settled yet is left until a later call.
    bool Tap(Button& button);
    bool Tap(std::string_view name);
    // The same, unless it has been tapped within so many seconds.
    bool TapAtMostEvery(float seconds, Button& button);
    bool TapAtMostEvery(float seconds, std::string_view name);

    // The name of the button that it last went for.
    std::string_view Target() const { return target; }

private:
    Ref<Button> Find(std::string_view name);

    Hand& hand;
    std::multimap<std::string, Ref<Button>, std::less<>> buttons;
    std::map<std::string, double, std::less<>> lastTaps;
    std::string target;
};

}  // namespace coil::playtest
