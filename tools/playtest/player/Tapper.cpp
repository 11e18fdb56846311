/*
 * Turns a button or its name into a tap by the hand, provided that the canvas shows it and it can
 * be pressed. Find looks names up in an index built on first use, and the time of each tap is kept
 * by name for TapAtMostEvery.
 */
#include "playtest/player/Tapper.h"

#include "platform/core/Time.h"
#include "platform/scene/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Controls.h"
#include "playtest/player/Hand.h"

namespace coil::playtest {

bool Tapper::Tap(Button& button) {
    if (!Canvas::Shows(button)) return false;
    target = button.Owner().Name();
    if (Canvas::CanPress(button)) {
        hand.Tap(Canvas::ScreenPointOf(button.Owner()));
        // Noted only for a real tap, so a button that can't be pressed yet doesn't start the wait.
        lastTaps[target] = Time::RealNow();
    }
    return true;
}

bool Tapper::Tap(std::string_view name) {
    const Ref<Button> button = Find(name);
    return button && Tap(*button);
}

bool Tapper::TapAtMostEvery(float seconds, Button& button) {
    const auto last = lastTaps.find(button.Owner().Name());
    return (last == lastTaps.end() || Time::RealNow() > last->second + seconds) && Tap(button);
}

bool Tapper::TapAtMostEvery(float seconds, std::string_view name) {
    const Ref<Button> button = Find(name);
    return button && TapAtMostEvery(seconds, *button);
}

Ref<Button> Tapper::Find(std::string_view name) {
    if (buttons.empty()) {
        for (Object* root : World::MainScene().Roots()) {
            // Inactive buttons are indexed too, since the index is not rebuilt once it holds
            // anything.
            for (const Ref<Button> button : root->AllInChildren<Button>(Search::WithInactive)) {
                buttons.emplace(button->Owner().Name(), button);
            }
        }
    }
    const auto [first, last] = buttons.equal_range(name);
    // An unknown name throws, whereas null means that the name exists but no button bearing it is
    // shown now.
    if (first == last) throw Error("The game has no button called {}", name);
    const auto found =
        std::find_if(first, last, [](const auto& entry) { return Canvas::Shows(*entry.second); });
    return found != last ? found->second : nullptr;
}

}  // namespace coil::playtest
