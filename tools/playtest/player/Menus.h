#pragma once

#include "playtest/player/BoardPlayer.h"
#include "playtest/player/Tapper.h"

namespace coil::playtest {

// Deals with everything but steering: popups, screens, the upgrade panel and offers.
class Menus {
public:
    // With `takesOffers` it watches videos, opens chests, buys a skin and plays the egg board.
    Menus(Hand& hand, bool takesOffers)
        : takesOffers(takesOffers), tapper(hand), board(hand, tapper, takesOffers) {}

    // Each does the next thing, and says false when there is none. The first is for what is in the way of
    // play, and the second for what can wait for a quiet moment.
    bool Answer();
    bool Browse();

    std::string_view Doing() const;

private:
    bool WantsVideo() const;
    bool AnswerPopups();
    bool BuyUpgrade();
    bool BuySkin();
    bool OpenChest();

    bool takesOffers;
    bool hasHadChest = false;
    Tapper tapper;
    BoardPlayer board;
};

}  // namespace coil::playtest
