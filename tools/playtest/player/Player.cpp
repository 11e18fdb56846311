#include "playtest/player/Player.h"

#include "levels/LevelLoaderAsync.h"
#include "platform/core/Time.h"

namespace coil::playtest {
namespace {

// How often it looks up from the snake to see what else is on the screen.
constexpr float kGlanceSeconds = 0.1f;

}  // namespace

void Player::Step() {
    if (LevelLoaderAsync::Require().LevelReady() && !hand.IsBusy()) Think();
    hand.Step();
}

void Player::Think() {
    if (Time::RealNow() >= nextGlance) {
        nextGlance = Time::RealNow() + kGlanceSeconds;
        inMenus = menus.Answer() || (!pilot.IsLooping() && menus.Browse());
    }
    if (inMenus) {
        pilot.Interrupt();
        hand.Rest();
    }
    doing = inMenus ? menus.Doing() : pilot.Step();
}

void Player::ChangeHands() {
    hand.Withdraw();
    pilot.Interrupt();
}

}  // namespace coil::playtest
