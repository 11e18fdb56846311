#pragma once

#include <string>
#include <string_view>

#include "content/kit/Theme.h"
#include "platform/anim/Tween.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/Rect.h"

namespace coil {

class FadingView;
class RewardVideoButton;
class UiPopup;

// The pieces that every screen is built from. Each adds a child to `parent`. Units are those of the
// canvas, 540 x 960 with y up.
namespace kit {

// A rectangle by the offset of its middle from an anchor of the parent.
struct Spot {
    Vec2 at{};
    Vec2 size{};
    Vec2 anchor = anchor::kCenter;
};

Object& Node(Object& parent, std::string name, const Spot& spot = {});
// As large as the parent, or as the part of the screen that no notch covers.
Object& Cover(Object& parent, std::string name);
Object& SafeArea(Object& parent);

// A rounded rectangle. Without a radius its ends are round.
Image& Panel(Object& parent, const Spot& spot, Color color, float radius = 0);
// A disc with a white rim, as at the ends of a bar.
Object& Medal(Object& parent, const Spot& spot, Color color);
Image& Icon(Object& parent, const Sprite& sprite, const Spot& spot, Color tint = kWhite);
// Covers the parent in one colour, and blocks the pointer.
Image& Backdrop(Object& parent, Color color = theme::kShade);
// White with an ink outline, for coloured grounds and the world.
Text& Label(Object& parent, std::string_view text, const Spot& spot, float size = 28);
// Plain and wrapping, for white cards.
Text& Caption(Object& parent, std::string_view text, const Spot& spot, float size = 26,
              Color color = theme::kInk);
// A counter with an icon, which covers the world, and a small red count for a button's corner. The label's
// parent is the whole.
Text& Pill(Object& parent, std::string name, const Sprite& icon, const Spot& spot);
Text& Badge(Object& parent, std::string name);
// A white card with a title ribbon over its top edge. It blocks the pointer, and covers the world.
struct CardParts {
    Object& card;
    Text& title;
};
CardParts Card(Object& parent, std::string_view title, const Spot& spot);
// The title that sits astride a card's top edge, half of it above the card.
constexpr float kRibbonHeight = 60;
Text& Ribbon(Object& card, std::string_view title, float width);

// A bare button. Its face is the `Image` on its own object.
Button& PushButton(Object& parent, std::string name, const Sprite& face, const Spot& spot);
Button& IconButton(Object& parent, std::string name, const Sprite& face, const Sprite& icon,
                   const Spot& spot);
// The red cross on a card's corner.
Button& CloseButton(Object& card, std::string name);

struct ButtonParts {
    Button& button;
    Text& label;
};
// A text, after an icon if there is one.
ButtonParts TextButton(Object& parent, std::string name, const Sprite& face, std::string_view text,
                       const Spot& spot, const Sprite& icon = {});
// Offers a video: orange while there is one, and grey, dead and spinning while there is none.
ButtonParts VideoButton(Object& parent, std::string name, std::string_view text, const Spot& spot);

// The two states of a video offer's icon, for widgets that switch them on their own.
struct VideoIcons {
    Object& watch;
    Object& loading;
};
VideoIcons VideoIcon(Object& parent, const Spot& spot);
// While `owner` is active, the face and the icons show whether there is a video.
RewardVideoButton& FollowVideos(Object& owner, Image& face, const VideoIcons& icons);

// These two wait to be played: an entrance, and a quick swell.
Tween& PopIn(Object& object, float delay = 0);
Tween& Pulse(Object& object);
// These play forever.
void Breathe(Object& object);
void Bob(Object& object, Vec2 reach);
void Spin(Object& object, float secondsPerTurn);
// A prize: an icon that bobs before a turning sunburst. Gold rays turn muddy on a blue ground.
Image& Showcase(Object& parent, const Sprite& icon, const Spot& spot, Color rays = theme::kCoin);

// Wires a screen or a popup to its own object. It is active, so that it wakes and starts with the main
// scene, but cannot be seen or pressed until it is shown.
void Prepare(FadingView& view);
// Gives a popup a card that pops in, over a shade that blocks the screen unless the popup is not `modal`.
CardParts Furnish(UiPopup& popup, std::string_view title, const Spot& spot, bool modal = true);

// A screen or a popup that covers its parent.
template <class View>
View& AddView(Object& parent, std::string name) {
    View& view = Cover(parent, std::move(name)).template Add<View>();
    Prepare(view);
    return view;
}

// Calls a method when the button is clicked.
template <class Owner, class Method>
void OnClick(Button& button, Owner& owner, Method method) {
    button.onClick.Register(&owner, method);
}
template <class Owner, class Method>
void OnClick(const ButtonParts& parts, Owner& owner, Method method) {
    OnClick(parts.button, owner, method);
}

}  // namespace kit
}  // namespace coil
