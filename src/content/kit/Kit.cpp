/*
 * Builds the pieces of the interface from a few simple ones. Node gives a child a rectangle of
 * fixed size and Cover one that stretches with the parent; panels, icons, texts and buttons put
 * graphics on these, and cards, pills and showcases nest them. Most functions return the part that
 * a caller goes on to change or wire up. Motion comes from Tween components, either looping at
 * once or handed back to be played later.
 */
#include "content/kit/Kit.h"

#include "content/kit/Fittings.h"
#include "foundation/UiPopup.h"
#include "platform/ui/Canvas.h"
#include "services/RewardVideoButton.h"

namespace coil::kit {
namespace {

const Sprite kDisc{"disc"};
constexpr float kButtonCorner = 26;
constexpr float kCardRadius = 30;
// A button's face ends above its darker lower edge, so what is on it sits a little high.
constexpr float kFaceLift = 3;

// Where the icon and the text of a wide button go.
struct ButtonLayout {
    Spot icon;
    Spot text;
    float textSize;
};

// Shares out the width from both ends. A 200 x 68 button with an icon gets an icon of about 38,
// from 16 to 54, then a gap of 6 and a text from 60 to 184. Without an icon the text takes the gap
// and the icon's room too.
ButtonLayout LayOut(Vec2 size, bool hasIcon) {
    constexpr float kMargin = 16;
    const float iconSize = hasIcon ? size.y * 0.56f : 0;
    const float textWidth = size.x - 2 * kMargin - (hasIcon ? iconSize + 6 : 0);
    return {{{kMargin + iconSize / 2, kFaceLift}, Vec2(iconSize), anchor::kLeft},
            {{-kMargin - textWidth / 2, kFaceLift}, {textWidth, size.y - 12}, anchor::kRight},
            size.y * 0.44f};
}

}  // namespace

Object& Node(Object& parent, std::string name, const Spot& spot) {
    Object& node = parent.AddChild(std::move(name), {spot.at, 0});
    node.Add<Rect>(spot.size, spot.anchor);
    return node;
}

Object& Cover(Object& parent, std::string name) {
    Object& cover = parent.AddChild(std::move(name));
    cover.Add<Rect>().stretch = Vec2(1);
    return cover;
}

Object& SafeArea(Object& parent) {
    Object& area = Cover(parent, "SafeArea");
    area.Get<Rect>()->keepsToSafeArea = true;
    return area;
}

Image& Panel(Object& parent, const Spot& spot, Color color, float radius) {
    Image& image = Node(parent, "Panel", spot).Add<Image>(kDisc, color);
    // Half the shorter side makes a square panel a disc, and gives a 200 x 40 one corners of 20.
    image.corner = radius > 0 ? radius : std::min(spot.size.x, spot.size.y) / 2;
    return image;
}

Object& Medal(Object& parent, const Spot& spot, Color color) {
    constexpr float kRim = 3.5f;
    Object& medal = Panel(parent, spot, kWhite).Owner();
    // The rim is taken off on both sides, so a medal of 50 holds a disc of 43. The inner spot
    // keeps its default anchor, the middle.
    Panel(medal, {.size = spot.size - 2 * kRim}, color);
    return medal;
}

Image& Icon(Object& parent, const Sprite& sprite, const Spot& spot, Color tint) {
    return Node(parent, "Icon", spot).Add<Image>(sprite, tint);
}

Image& Backdrop(Object& parent, Color color) {
    Image& image = Cover(parent, "Backdrop").Add<Image>(Sprite{"square"}, color);
    image.corner = 1;
    image.blocksPointer = true;
    return image;
}

Text& Label(Object& parent, std::string_view text, const Spot& spot, float size) {
    Text& label = Node(parent, "Label", spot).Add<Text>(text, size);
    label.outline = theme::kInk;
    return label;
}

Text& Caption(Object& parent, std::string_view text, const Spot& spot, float size, Color color) {
    Text& caption = Node(parent, "Caption", spot).Add<Text>(text, size);
    caption.color = color;
    caption.wraps = true;
    return caption;
}

Text& Pill(Object& parent, std::string name, const Sprite& icon, const Spot& spot) {
    Object& pill = Panel(parent, spot, theme::kSmoke).Owner();
    pill.SetName(std::move(name));
    pill.Add<Covering>();
    const float height = spot.size.y;
    // The icon takes a square as wide as the pill is high, and 12 stay free on the right. In a 150
    // x 40 pill the icon runs from 6 to 38 and the text from 40 to 138.
    const float textWidth = spot.size.x - height - 12;
    Icon(pill, icon, {{height / 2 + 2, 0}, Vec2(height - 8), anchor::kLeft});
    return Label(pill, "0", {{-12 - textWidth / 2, 0}, {textWidth, height}, anchor::kRight}, height * 0.62f);
}

Text& Badge(Object& parent, std::string name) {
    // The middle lies 4 inside the corner, so the disc of 36 reaches 14 beyond both edges of the
    // button.
    Object& badge = Panel(parent, {{-4, -4}, {36, 36}, anchor::kTopRight}, theme::kRed).Owner();
    badge.SetName(std::move(name));
    return Node(badge, "Count", {.size = {32, 28}}).Add<Text>("0", 22);
}

Text& Ribbon(Object& card, std::string_view title, float width) {
    const Vec2 size{width, kRibbonHeight};
    Image& ribbon = Icon(card, theme::kBlueButton, {{}, size, anchor::kTop});
    ribbon.corner = kButtonCorner;
    return Label(ribbon.Owner(), title, {{0, kFaceLift}, size - Vec2(32, 12)}, 31);
}

CardParts Card(Object& parent, std::string_view title, const Spot& spot) {
    Object& card = Node(parent, "Card", spot);
    card.Add<Covering>();
    // Added first and set 8 lower, so that the white panel covers all of it but a strip along the
    // bottom.
    Panel(card, {{0, -8}, spot.size}, theme::kCardEdge, kCardRadius);
    Panel(card, {{}, spot.size}, kWhite, kCardRadius).blocksPointer = true;
    // Leaves 65 of the card's top edge free on each side, up to a width of 300: a card of 400 gets
    // a ribbon of 270, one of 450 gets 300.
    return {card, Ribbon(card, title, std::min(spot.size.x - 130, 300.0f))};
}

Button& PushButton(Object& parent, std::string name, const Sprite& face, const Spot& spot) {
    Object& button = Node(parent, std::move(name), spot);
    // Half the height is the limit for low buttons: one of 40 gets corners of 20, one of 68 the
    // full 26.
    button.Add<Image>(face).corner = std::min(kButtonCorner, spot.size.y / 2);
    return button.Add<Button>();
}

Button& IconButton(Object& parent, std::string name, const Sprite& face, const Sprite& icon,
                   const Spot& spot) {
    Button& button = PushButton(parent, std::move(name), face, spot);
    Icon(button.Owner(), icon, {{0, kFaceLift}, Vec2(std::min(spot.size.x, spot.size.y) * 0.68f)});
    return button;
}

Button& CloseButton(Object& card, std::string name) {
    return IconButton(card, std::move(name), theme::kRedButton, {"close"},
                      {{-16, -16}, {56, 56}, anchor::kTopRight});
}

ButtonParts TextButton(Object& parent, std::string name, const Sprite& face, std::string_view text,
                       const Spot& spot, const Sprite& icon) {
    Button& button = PushButton(parent, std::move(name), face, spot);
    // A sprite without a name, which is the default, stands for no icon.
    const bool hasIcon = !icon.name.empty();
    const ButtonLayout layout = LayOut(spot.size, hasIcon);
    if (hasIcon) Icon(button.Owner(), icon, layout.icon);
    return {button, Label(button.Owner(), text, layout.text, layout.textSize)};
}

ButtonParts VideoButton(Object& parent, std::string name, std::string_view text, const Spot& spot) {
    Button& button = PushButton(parent, std::move(name), theme::kOrangeButton, spot);
    Object& object = button.Owner();
    const ButtonLayout layout = LayOut(spot.size, true);
    const VideoIcons icons = VideoIcon(object, layout.icon);
    // FollowVideos sets only the face and the icons. The button is handed over here, as other
    // callers may have none to give.
    FollowVideos(object, *object.Get<Image>(), icons).button = button;
    return {button, Label(object, text, layout.text, layout.textSize)};
}

VideoIcons VideoIcon(Object& parent, const Spot& spot) {
    // Both icons share one spot, so switching them moves nothing else. The loading one starts
    // switched off, or the two would show on top of each other.
    const VideoIcons icons{Icon(parent, {"video"}, spot).Owner(), Icon(parent, {"loading"}, spot).Owner()};
    Spin(icons.loading, 1.2f);
    icons.loading.SetActive(false);
    return icons;
}

RewardVideoButton& FollowVideos(Object& owner, Image& face, const VideoIcons& icons) {
    RewardVideoButton& look = owner.Add<RewardVideoButton>();
    look.buttonImage = face;
    // Despite the field's name this is the orange face, the one for when a video is ready.
    look.greenSprite = theme::kOrangeButton;
    look.graySprite = theme::kGrayButton;
    look.watchAdIcon = icons.watch;
    look.loadingAdIcon = icons.loading;
    return look;
}

Tween& PopIn(Object& object, float delay) {
    // A delayed entrance starts from nothing, an immediate one from 0.6 of the full size.
    return object.Add<Tween>(Clip().Scale(object, delay > 0 ? 0 : 0.6f, 1, {0.3f, Ease::OutBack, delay}));
}

Tween& Pulse(Object& object) {
    return object.Add<Tween>(Clip().Scale(object, 1, 1.12f, {0.16f, Ease::Pulse}));
}

void Breathe(Object& object) {
    Loop(object, Clip().Scale(object, 1, 1.04f, {1.3f, Ease::Wave}));
}

void Bob(Object& object, Vec2 reach) {
    // The loop runs between fixed positions taken from this one, so the object must be in its
    // place before the call.
    const Vec3 rest = object.LocalPosition();
    Loop(object, Clip().Move(object, rest, rest + Vec3(reach, 0), {1.4f, Ease::Wave}));
}

void Spin(Object& object, float secondsPerTurn) {
    // A full turn at even speed ends as it began, so the loop repeats without a jerk.
    Loop(object, Clip().Turn(object, {}, {0, 0, -360}, {secondsPerTurn, Ease::Linear}));
}

Image& Showcase(Object& parent, const Sprite& icon, const Spot& spot, Color rays) {
    Object& showcase = Node(parent, "Showcase", spot);
    // The rays come before the prize so that they lie behind it. They turn on an object of their
    // own, which keeps the prize upright while it bobs.
    Spin(Icon(showcase, {"rays"}, {{}, spot.size * 1.8f}, rays.WithAlpha(0.7f)).Owner(), 14);
    Image& prize = Icon(showcase, icon, {{}, spot.size});
    Bob(prize.Owner(), {0, 4});
    return prize;
}

void Prepare(FadingView& view) {
    CanvasGroup& group = view.Owner().Add<CanvasGroup>();
    group.alpha = 0;
    // Zero alpha only makes the view invisible. Its object stays active, so presses have to be
    // turned off as well.
    group.takesPresses = false;
    view.Reset();
}

CardParts Furnish(UiPopup& popup, std::string_view title, const Spot& spot, bool modal) {
    // Added before the card, to lie beneath it. The shade fills the whole popup, even behind a
    // notch, while the card keeps to the safe area.
    if (modal) Backdrop(popup.Owner());
    const CardParts parts = Card(SafeArea(popup.Owner()), title, spot);
    // Only the card is scaled. The popup keeps the tween in its list, since PopIn does not start
    // it.
    popup.tweens.emplace_back(PopIn(parts.card));
    return parts;
}

}  // namespace coil::kit
