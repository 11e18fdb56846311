/*
 * Builds the two columns of tiles on the HUD: boosters and the cash offer on the right, chests on
 * the left. Each tile works out its own place every frame from its active siblings and the parts
 * of the screen that are covered, then slides there. The builders below add the tiles and hand
 * their buttons, icons and texts to the widgets that run them. Tiles stack in the order they are
 * added.
 */
#include "content/MainScene.h"
#include "content/economy/Economy.h"
#include "content/economy/EconomyTuning.h"
#include "content/kit/Kit.h"
#include "economy/boosters/BarRVButtons.h"
#include "economy/boosters/BoosterWidget.h"
#include "economy/chests/ChestAreaUI.h"
#include "economy/eggs/EggMetaController.h"
#include "platform/core/Screen.h"
#include "platform/core/Time.h"
#include "platform/ui/Canvas.h"

namespace coil {
namespace {

constexpr Vec2 kTileSize{80, 96};
constexpr float kTilePitch = 104;
// 104 - 96 = 8 units between one tile and the next.
constexpr float kTileGap = kTilePitch - kTileSize.y;
constexpr kit::Spot kTileIcon{{0, 17}, {54, 54}};
constexpr float kTileFootY = -24;
// From the screen's side to the middle of a column, and from its top to the columns' first tiles: the
// boosters start under the level bar, and the chests under the side buttons.
constexpr float kColumnInset = 56;
constexpr float kBarTop = 152;
constexpr float kChestsTop = 340;
constexpr int kChestWidgets = 3;

// A tile that takes the first place in its column that the tiles before it leave free, popping up as it
// comes and sliding as they come and go.
class Tile : public Component {
public:
    explicit Tile(Tween& entrance) : entrance(entrance) {}

    // The tile jumps straight to its place and pops up there, rather than sliding in from where it
    // was last shown.
    void OnEnabled() override {
        entrance->PlayFrom(0);
        Owner().SetLocalPosition(Place());
    }

    // The place is worked out anew each frame, so the tile follows siblings that come or go. At
    // 700 units a second, moving up by one tile (104 units) takes about 0.15 s.
    void LateStep() override {
        constexpr float kSlideSpeed = 700;
        Owner().SetLocalPosition(
            MoveTowards(Owner().LocalPosition(), Place(), kSlideSpeed * Time::RealDelta()));
    }

private:
    // Down its column after the tiles before it, and clear of the rest of the interface: below what the
    // column meets, and beside the column when it runs out of screen. While no place is clear, as under
    // a popup's shade, the tiles keep to the column.
    Vec3 Place() const {
        const Object& column = *Owner().Parent();
        const std::span<const Area> covered = Canvas::Covered(&column);
        const float unit = Canvas::PixelsPerUnit();
        // The slot of the column's first tile in screen pixels. `at` below is an offset from it in
        // canvas units, hence the factor `unit` wherever the two meet.
        const Area first{Canvas::ScreenPointOf(column) - kTileSize * unit / 2.0f,
                         Canvas::ScreenPointOf(column) + kTileSize * unit / 2.0f};
        // A column in the left half of the screen spreads to the right, and one in the right half
        // to the left.
        const float inward = first.Middle().x < Screen::Size().x / 2 ? 1 : -1;
        Vec2 at{};
        int above = 0;
        // Goes through the column from its first tile and gives each active one a slot until it
        // reaches its own. Tiles of one column therefore agree on the layout without storing it
        // anywhere.
        for (const Object* tile : column.Children()) {
            if (!tile->IsActive()) continue;
            while (true) {
                const Area slot{first.min + at * unit, first.max + at * unit};
                if (slot.min.x < 0 || slot.max.x > Screen::Size().x) return kDown * (kTilePitch * above);
                // Screen y grows upward, so a slot below 0 has left the bottom. The search goes on
                // at the top of the next column inward, one pitch away.
                if (slot.min.y < 0) {
                    at = {at.x + inward * kTilePitch, 0};
                    continue;
                }
                const auto inTheWay =
                    std::ranges::find_if(covered, [&](const Area& part) { return part.Overlaps(slot); });
                if (inTheWay == covered.end()) break;
                // Moves the slot to just below the part in its way. With `unit` 2, the first
                // tile's top at 1000 and the part's lower edge at 900, y is (900 - 1000) / 2 - 8 =
                // -58, which puts the slot's top at 884, or 8 units below the part. Each such move
                // goes down, so the search can't circle.
                at.y = (inTheWay->min.y - first.max.y) / unit - kTileGap;
            }
            if (tile == &Owner()) return Vec3(at, 0);
            at.y -= kTilePitch;
            ++above;
        }
        // Reached when the tile itself is inactive, since the loop passes over it.
        return {};
    }

    Ref<Tween> entrance;
};

Object& AddTile(Object& column, std::string name) {
    Object& tile = kit::Node(column, std::move(name), {.size = kTileSize});
    tile.Add<Covering>();
    // `kit::PopIn` supplies the tween that `Tile` replays whenever it is enabled.
    tile.Add<Tile>(kit::PopIn(tile));
    return tile;
}

Text& AddFootText(Object& tile, std::string_view text) {
    return kit::Label(tile, text, {{0, kTileFootY}, {72, 28}}, 23);
}

// References to what `AddOffer` has put on a tile. It owns nothing and serves to pass the parts on
// to a widget.
struct Offer {
    Button& button;
    kit::VideoIcons icons;
    Text& label;
};

// An orange tile with what it gives, and a video mark on its corner.
Offer AddOffer(Object& tile, std::string name, const Sprite& icon) {
    Button& button = kit::PushButton(tile, std::move(name), theme::kOrangeButton, {.size = kTileSize});
    kit::Breathe(kit::Icon(button.Owner(), icon, kTileIcon).Owner());
    Object& mark = kit::Panel(button.Owner(), {{2, -4}, {36, 36}, anchor::kTopLeft}, theme::kInk).Owner();
    const kit::VideoIcons icons = kit::VideoIcon(mark, {.size = {24, 24}});
    kit::FollowVideos(button.Owner(), *button.Owner().Get<Image>(), icons);
    // The label starts empty, and the caller decides what fills it.
    return {button, icons, AddFootText(button.Owner(), "")};
}

// The tile has two faces of the same size: the offer with its button, and the countdown with the
// turning rays. The widget is given both, together with a text for each.
BoosterWidget& AddBooster(Object& bar, const std::string& name, const Sprite& icon, std::string placement) {
    Object& tile = AddTile(bar, name + "Booster");
    const Offer offer = AddOffer(tile, name + "BoosterOffer", icon);
    Object& countdown = kit::Panel(tile, {.size = kTileSize}, theme::kSmoke, 20).Owner();
    kit::Spin(kit::Icon(countdown, {"rays"}, {kTileIcon.at, Vec2(76)}, theme::kCoin).Owner(), 5);
    kit::Icon(countdown, icon, kTileIcon);

    BoosterWidget& widget = tile.Add<BoosterWidget>();
    widget.PlacementID = std::move(placement);
    widget.boosterButtonObject = offer.button.Owner();
    widget.boosterButton = offer.button;
    widget.boosterValueText = offer.label;
    widget.videoIcon = offer.icons.watch;
    widget.videoLoadingIcon = offer.icons.loading;
    widget.boosterFeedbackButton = countdown;
    widget.boosterFeedbackText = AddFootText(countdown, "");
    return widget;
}

BoosterWidget& AddEggBooster(Object& bar) {
    BoosterWidget& widget = AddBooster(bar, "Egg", {"eggs"}, "EGG_BOOSTER");
    // It gives three eggs at once, so its duration would only mislead.
    widget.boosterValueText->SetText("+3");
    // The text is set first, while the pointer is still there. Clearing it then leaves the widget
    // without a label to overwrite "+3" with.
    widget.boosterValueText = nullptr;
    // The controller is looked up when the booster is activated, so it need not exist yet while
    // the HUD is being built.
    widget.onBoosterActivated.Register([] { EggMetaController::Require().Get3Eggs(); });
    return widget;
}

// Uses the same tile and offer as the boosters but has no countdown face. Its click is connected
// here, whereas `AddBooster` hands the button itself to the widget.
CashBoosterWidget& AddCashOffer(Object& bar, const Content& content) {
    Object& tile = AddTile(bar, "CashBooster");
    const Offer offer = AddOffer(tile, "CashOffer", {"coins"});
    CashBoosterWidget& widget = tile.Add<CashBoosterWidget>();
    widget.PlacementID = "CASH_BOOSTER";
    widget.watchAdIcon = offer.icons.watch;
    widget.loadingAdIcon = offer.icons.loading;
    widget.QuantityText = offer.label;
    widget.Data = content.cash;
    kit::OnClick(offer.button, widget, &CashBoosterWidget::ShowVR);
    return widget;
}

// The face covers the whole tile, so the two faces of a chest lie on top of each other.
Object& AddChestFace(Object& tile, std::string name, const Sprite& face) {
    Image& image = kit::Cover(tile, std::move(name)).Add<Image>(face);
    image.corner = 26;
    return image.Owner();
}

ChestWidgetUI& AddChest(Object& area, int number) {
    Object& tile = AddTile(area, fmt::format("Chest{}", number));
    ChestWidgetUI& widget = tile.Add<ChestWidgetUI>();
    // The button is on the tile and not on a face, so one connection serves both faces and
    // `OpenChest` is called whichever of them is showing.
    kit::OnClick(tile.Add<Button>(), widget, &ChestWidgetUI::OpenChest);

    widget.chestInProgress = AddChestFace(tile, "InProgress", theme::kBlueButton);
    kit::Icon(*widget.chestInProgress, {"chest"}, kTileIcon);
    widget.timer = AddFootText(*widget.chestInProgress, "");

    widget.readyChest = AddChestFace(tile, "Ready", theme::kGreenButton);
    kit::Bob(kit::Icon(*widget.readyChest, {"chest"}, kTileIcon).Owner(), {0, 4});
    AddFootText(*widget.readyChest, "Open");
    return widget;
}

}  // namespace

void BuildBoosterBar(MainScene& main) {
    // The node's position is the middle of the first tile: 152 + 96 / 2 = 200 below the top, which
    // leaves the tile's upper edge at 152.
    Object& column = kit::Node(*main.hud, "BoosterBar",
                               {{-kColumnInset, -kBarTop - kTileSize.y / 2}, kTileSize, anchor::kTopRight});
    BoostersUI& bar = column.Add<BoostersUI>();
    bar.SpeedBoosterWidget = AddBooster(column, "Speed", {"bolt"}, "SPEED_BOOSTER");
    bar.CapacityBoosterWidget = AddBooster(column, "Capacity", {"boost_capacity"}, "CAPACITY_BOOSTER");
    bar.LenghtBoosterWidget = AddBooster(column, "Length", {"boost_length"}, "LENGTH_BOOSTER");
    bar.EggBoosterWidget = AddEggBooster(column);
    bar.cashBoosterWidget = AddCashOffer(column, main.content);
    // The boosters share one set of timers and the cash offer has its own. Both come from
    // `content.rewards`, which must be loaded by now.
    bar._otherBoosterTimers = main.content.rewards->boosterOffer;
    bar._cashBoosterTimers = main.content.rewards->cashOffer;
}

void BuildChestArea(MainScene& main) {
    // At 56 from the side, a tile 80 wide keeps a margin of 16. The first one's upper edge is 340
    // below the top.
    Object& column = kit::Node(*main.hud, "Chests",
                               {{kColumnInset, -kChestsTop - kTileSize.y / 2}, kTileSize, anchor::kTopLeft});
    ChestAreaUI& area = column.Add<ChestAreaUI>();
    // Counts from 1 because the number becomes part of the tile's name, from "Chest1" to "Chest3".
    for (int i = 1; i <= kChestWidgets; ++i) area.chestWidgets.emplace_back(AddChest(column, i));
}

}  // namespace coil
