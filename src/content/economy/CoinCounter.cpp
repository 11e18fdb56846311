/*
 * Builds the coin counter in the top right corner and the layer over which coins fly to it. The
 * counter sits in the panels and the coins in the overlay, so `LandingSpot` carries the icon's
 * position from one to the other. `CoinFeedback` gets the counter, the landing place and the way
 * to build a coin.
 */
#include "content/MainScene.h"
#include "content/economy/Economy.h"
#include "content/kit/Kit.h"
#include "economy/coins/CoinFeedback.h"
#include "economy/coins/CoinWidget.h"
#include "platform/core/Screen.h"
#include "platform/ui/Canvas.h"

namespace coil {
namespace {

constexpr int kCoinSprites = 80;

// Keeps the place where coins land on the counter's icon, however the window is shaped.
class LandingSpot : public Component {
public:
    explicit LandingSpot(Object& icon) : icon(icon) {}

    // Sets the position at once, so that it is right before the first frame step.
    void Start() override { FrameStep(); }
    void FrameStep() override {
        // The icon's share of the screen, measured from the centre, is scaled to this canvas: at
        // 0.9 of the width on a canvas 800 wide, x is (0.9 - 0.5) * 800 = 320.
        Owner().SetLocalPosition(
            {(Canvas::ScreenPointOf(*icon) / Screen::Size() - 0.5f) * Canvas::Size(), 0});
    }

private:
    Ref<Object> icon;
};

CoinWidget& AddCounter(Object& parent) {
    Text& amount = kit::Pill(parent, "CoinCounter", {"coin"}, {{-93, -48}, {150, 46}, anchor::kTopRight});
    // `kit::Pill` returns the text, and its parent is the pill that carries the widget and pulses.
    Object& pill = *amount.Owner().Parent();
    CoinWidget& counter = pill.Add<CoinWidget>();
    counter.coinText = amount;
    counter.scaleAnimation = kit::Pulse(pill);
    return counter;
}

Object& BuildFlyingCoin(Object& coin) {
    coin.Add<Rect>(Vec2(36));
    coin.Add<Image>(Sprite{"coin"});
    return coin;
}

}  // namespace

void BuildCoinCounter(MainScene& main) {
    CoinWidget& counter = AddCounter(kit::SafeArea(main.panels));
    Object& layer = kit::Cover(main.overlay, "FlyingCoins");
    Object& landing = layer.AddChild("LandingSpot");
    // Relies on the icon being the first child of the pill.
    landing.Add<LandingSpot>(*counter.Owner().Children().front());

    CoinFeedback& coins = layer.Add<CoinFeedback>();
    coins.canvas = layer.Get<Rect>();
    coins.entryPrefab = {"Coin", BuildFlyingCoin};
    coins.quantity = kCoinSprites;
    coins.coinWidget = counter;
    coins.finalLocation = landing;
    // The coins first burst outward, hang for a moment, and then rush in.
    coins.curve = Curve({{0, 0}, {0.4f, 0.05f}, {0.9f, 1}});
    coins.totalTime = 0.7f;
    coins.width = 160;
}

}  // namespace coil
