#pragma once

#include <string>
#include <string_view>

#include "platform/core/Color.h"
#include "platform/scene/Object.h"
#include "platform/ui/Sprite.h"

// What a canvas draws. Each fills its object's `Rect`; children are drawn over their parents, and later
// children over earlier ones.
namespace coil {

class Image : public Component {
public:
    enum class Fill { LeftToRight, Clockwise };

    // A missing picture is an error as the interface is built, and not when its screen first shows.
    explicit Image(Sprite picture, Color color = kWhite) : sprite(std::move(picture)), color(color) {
        sprite.Verify();
    }

    Sprite sprite;
    Color color;
    // Above 0 the sprite is a frame: its four quarters are drawn this big in the corners, and its middle
    // is stretched between them. The sprite "disc" thus gives a rectangle with corners of this radius.
    float corner = 0;
    // The share that is drawn, clamped to 0..1. A frame that is partly filled keeps its round end.
    float fillAmount = 1;
    Fill fill = Fill::LeftToRight;
    // Keeps the pointer from what lies under it. In a popup that blocks play it keeps the joystick too.
    bool blocksPointer = false;
};

// Latin and Chinese text, centred on y. It wraps if it may, and shrinks as needed to fit its own `Rect`.
// Without one, or along a side of size 0, it has all the room it wants.
class Text : public Component {
public:
    enum class Align { Left, Center, Right };

    explicit Text(std::string_view text = {}, float size = 28) : size(size), text(text) {}

    const std::string& GetText() const { return text; }
    void SetText(std::string_view value) { text = value; }

    float size;
    Color color = kWhite;
    Color outline = kClear;
    Align align = Align::Center;
    bool wraps = false;

private:
    std::string text;
};

// Fades its object and all below it, and says whether they take presses. At alpha 0 they take none.
// What takes no presses does not block the pointer either.
class CanvasGroup : public Component {
public:
    float alpha = 1;
    bool takesPresses = true;
    // Whether it is a popup that blocks play: a drag that starts on what keeps the pointer in it does not
    // steer. A panel that the snake walks away from, where the thumb already is, does not block play.
    bool blocksPlay = true;
};

}  // namespace coil
