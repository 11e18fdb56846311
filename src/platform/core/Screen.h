#pragma once

#include "platform/core/Current.h"
#include "platform/core/Math.h"

namespace coil {

// The part of the window that shows the game, without the bars of a wide window. Screen points are
// pixels from its bottom left corner, with y up.
class Screen : public Current<Screen> {
public:
    // Pixels along the edges that a notch or a gesture bar may cover.
    struct Insets {
        float left = 0, right = 0, bottom = 0, top = 0;
    };

    explicit Screen(Vec2 size) : size(size) {}

    static Vec2 Size() { return Instance().size; }
    static Insets SafeInsets() { return Instance().insets; }

    void Resize(Vec2 newSize, Insets newInsets) {
        size = newSize;
        insets = newInsets;
    }

private:
    Vec2 size;
    Insets insets;
};

}  // namespace coil
