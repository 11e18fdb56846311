#pragma once

namespace coil::playtest {

class Hand;
class Tapper;

// Plays the egg board: it places eggs, drags pairs together, spins the wheel and takes the prizes.
class BoardPlayer {
public:
    // One that is not `keen` only answers what it is asked, and leaves.
    BoardPlayer(Hand& hand, Tapper& tapper, bool keen) : hand(hand), tapper(tapper), keen(keen) {}

    // Each does the next thing, and says false when there is none. The first goes to the board when there
    // are eggs to place.
    bool Visit();
    bool AnswerPanels();
    bool Play();

private:
    bool MergePair();
    bool PlaceEgg();

    Hand& hand;
    Tapper& tapper;
    bool keen;
    double arrival = 0;
    double lastMove = 0;
};

}  // namespace coil::playtest
