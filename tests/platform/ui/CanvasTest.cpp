/*
 * Exercises layout, hit testing and presses on a canvas by sending pointer events and counting the
 * clicks of real buttons. Input::Send queues an event and a frame handles it, so Touch does both,
 * while a test that wants two events in one frame sends the first by itself. A button ignores
 * presses until it has stayed put for a while, hence the waits before taps that should count. The
 * last tests ask which screen areas the interface covers, and where something has to move to stay
 * clear of them.
 */
#include "platform/ui/CanvasTest.h"

#include "platform/core/Screen.h"
#include "platform/ui/InSight.h"

namespace coil {
namespace {

TEST_F(CanvasTest, AnchorsFollowTheScreenAndItsSafeArea) {
    Object& safeArea = Node(*canvas, {}, {});
    safeArea.Get<Rect>()->stretch = Vec2(1);
    safeArea.Get<Rect>()->keepsToSafeArea = true;
    Button& button = CountingButton(safeArea, {-60, -40});
    button.Owner().Get<Rect>()->anchor = anchor::kTopRight;

    // The scale is the smaller of the width and height ratios to the design size of 540 by 960.
    // For 405 by 945 that is 0.75, so the button sits 45 in from the right, at 360, and 30 below
    // the notch of 45, at 870. For 1440 by 1920 it is 2, not 2.67.
    const struct {
        Vec2 screen;
        float notch;
        Vec2 buttonAt;
    } cases[] = {
        {{540, 960}, 0, {480, 920}},
        {{405, 945}, 45, {360, 870}},
        {{1440, 1920}, 0, {1320, 1840}},
    };
    for (const auto& [screen, notch, buttonAt] : cases) {
        Screen::Instance().Resize(screen, {.top = notch});
        EXPECT_LT(Distance(Canvas::ScreenPointOf(button.Owner()), buttonAt), 0.01f) << screen.x;
        // The resize has moved the button, which would otherwise ignore the tap.
        Settle();
        Tap(buttonAt);
    }
    EXPECT_EQ(clicks, 3);
}

TEST_F(CanvasTest, HitTestsFollowTurnScaleAndOrder) {
    Object& bar = Node(*canvas, {}, {200, 20});
    bar.Add<Button>();
    bar.SetLocalRotation(TurnAbout(kForward, 90));
    bar.SetLocalScale(2);
    // Turned and doubled, the bar reaches 20 to each side and 200 up and down. The first point
    // would miss an unturned bar and the second would hit one.
    EXPECT_TRUE(Canvas::IsBlockedAt(kMiddle + Vec2(15, 190)));
    EXPECT_FALSE(Canvas::IsBlockedAt(kMiddle + Vec2(50, 0)));

    Object& lower = Object::Create("Lower");
    lower.Add<Canvas>().order = -1;
    Object& under = CountingButton(lower).Owner();
    // The list runs from front to back, and a canvas of lower order comes behind.
    EXPECT_EQ(Canvas::ObjectsAt(kMiddle), (std::vector<Ref<Object>>{bar, under}));
    // At scale zero the bar has no area left to hit, so the press falls through to the canvas
    // behind.
    bar.SetLocalScale(0);
    EXPECT_EQ(Canvas::TopObjectAt(kMiddle), Ref<Object>(under));
}

TEST_F(CanvasTest, AButtonLostBetweenPressAndReleaseIsNotClicked) {
    const std::function<void(Button&, CanvasGroup&)> losses[] = {
        [](Button&, CanvasGroup& group) { group.Owner().SetActive(false); },
        [](Button&, CanvasGroup& group) { group.takesPresses = false; },
        [](Button&, CanvasGroup& group) { group.alpha = 0; },
        [](Button& button, CanvasGroup&) { button.interactable = false; },
        [](Button& button, CanvasGroup&) { button.Owner().Destroy(); },
        [](Button& button, CanvasGroup&) {
            // The button is 60 high, so after this move the release in the middle lands beside it.
            button.Owner().SetLocalPosition({0, 200, 0});
        },
        [](Button& button, CanvasGroup&) { button.Owner().AddChild("Badge"); },
        [this](Button&, CanvasGroup&) { Popup(); },
    };
    for (const auto& lose : losses) {
        CanvasGroup& group = canvas->AddChild("Screen").Add<CanvasGroup>();
        Button& button = CountingButton(group.Owner());
        clicks = 0;
        // A whole tap first shows that the button works. The count must then stay at 1 through the
        // broken press.
        Tap(kMiddle);
        Touch(Phase::Down, kMiddle);
        // One of the losses destroys the button, so `button` must not be used from here on.
        lose(button, group);
        Frames(1);
        Touch(Phase::Up, kMiddle);
        EXPECT_EQ(clicks, 1) << &lose - losses;
        // This takes the button with it, but not the popup, which hangs from the canvas and would
        // block the first tap of a further round. That loss therefore has to stay last in the
        // list.
        group.Owner().Destroy();
    }
}

TEST_F(CanvasTest, AButtonTakesNoTapForAMomentAfterItComesMovesOrShowsAnotherPart) {
    CanvasGroup& group = canvas->AddChild("Screen").Add<CanvasGroup>();
    Button& button = CountingButton(group.Owner());
    const struct {
        const char* what;
        std::function<void()> change;
        bool settles;
    } cases[] = {
        {"comes", [&] { button.Owner().SetActive(false), Frames(1), button.Owner().SetActive(true); }, true},
        {"is shown", [&] { group.takesPresses = false, Frames(1), group.takesPresses = true; }, true},
        {"moves",
         [&] {
             // The cases share one button and their changes add up. A shift of 10 keeps it under
             // the taps in the middle.
             button.Owner().SetLocalPosition({10, 0, 0});
         },
         true},
        {"shows another part", [&] { button.Owner().AddChild("Badge"); }, true},
        {"swells where it is", [&] { button.Owner().SetLocalScale(1.1f); }, false},
    };
    for (const auto& [what, change, settles] : cases) {
        clicks = 0;
        change();
        // The block applies at once, before a frame has run. The tap that follows takes two
        // frames, less than the settling time, so it is lost unless the change was a mere change
        // of scale.
        EXPECT_EQ(Canvas::CanPress(button), !settles) << what;
        Tap(kMiddle);
        EXPECT_EQ(clicks, settles ? 0 : 1) << what;
        Seconds(Button::kSettleSeconds);
        EXPECT_TRUE(Canvas::CanPress(button)) << what;
        Tap(kMiddle);
        EXPECT_EQ(clicks, settles ? 1 : 2) << what;
    }
}

TEST_F(CanvasTest, TwoFingersCannotClickAScreenThatTheFirstClickHides) {
    CanvasGroup& group = canvas->Add<CanvasGroup>();
    CountingButton(*canvas).onClick.Register([&] { group.takesPresses = false; });
    for (const Phase phase : {Phase::Down, Phase::Up}) {
        // Sent without a frame of its own, so that both fingers go down, and later up, within the
        // same frame. The first click's handler then has to stop the second.
        Input::Send(PointerEvent{phase, kMiddle, 0});
        Touch(phase, kMiddle, 1);
    }
    EXPECT_EQ(clicks, 1);
}

TEST_F(CanvasTest, AScrollViewClipsPressesGlidesAndStopsAtItsEnds) {
    ScrollView& view = Node(*canvas, {}, {300, 400}).Add<ScrollView>();
    view.content = Node(view.Owner(), {}, {300, 2000}, anchor::kTop);
    // With anchor and pivot at the top, the content hangs from the view's upper edge. Its centre
    // is 1000 below that edge, so a button at 800 shows 200 below it, in the middle of the view,
    // and one at 500 lies 500 below it, past the view's height of 400.
    view.content->Get<Rect>()->pivot = anchor::kTop;
    Button& shown = CountingButton(*view.content, {0, 800});
    Button& clipped = CountingButton(*view.content, {0, 500});
    EXPECT_TRUE(Canvas::CanPress(shown));
    EXPECT_FALSE(Canvas::CanPress(clipped));

    Touch(Phase::Down, kMiddle);
    for (int i = 1; i <= 5; ++i) Touch(Phase::Move, kMiddle + Vec2(0, 20 * i));
    Touch(Phase::Up, kMiddle + Vec2(0, 100));
    // The press began on the button, but a drag is not a click.
    EXPECT_EQ(clicks, 0);
    const float atRelease = view.content->LocalPosition().y;
    Seconds(2);
    // The content glides on after the finger has left, well beyond the 100 that it was dragged.
    EXPECT_GT(view.content->LocalPosition().y, atRelease + 160);

    Input::Send(WheelEvent{100});
    // Sending the wheel event runs no frame; this move does, with the pointer over the view.
    Touch(Phase::Move, kMiddle);
    EXPECT_LE(view.content->LocalPosition().y, 0);

    Touch(Phase::Down, kMiddle);
    // Pulls the content down from its upper end, from where it has to come back to rest at zero.
    Touch(Phase::Up, kMiddle - Vec2(0, 150));
    Seconds(2);
    EXPECT_NEAR(view.content->LocalPosition().y, 0, 0.01f);
    Tap(kMiddle);
    EXPECT_EQ(clicks, 1);
}

TEST_F(CanvasTest, WhatIsCoveredIsTheShownControlsAndAllThatACoveringPartDraws) {
    Object& button = Node(*canvas, {70, 880}, {100, 60}, anchor::kBottomLeft);
    button.Add<Button>();
    // Neither a control nor part of a covering object, so it must not appear in the results.
    Node(*canvas, {0, -300}, {200, 200}).Add<Image>(Sprite{"square"});
    CanvasGroup& bar = Node(*canvas, {0, 440}, {300, 40}).Add<CanvasGroup>();
    bar.Owner().Add<Covering>();
    Node(bar.Owner(), {0, -30}, {60, 60}).Add<Image>(Sprite{"square"});
    Node(bar.Owner(), {100, 0}, {60, 20}).Add<Image>(Sprite{"square"}, kClear);

    using Areas = std::vector<Area>;
    const auto covered = [](const Object* except = nullptr) {
        // The span views storage that belongs to the canvas code, so the areas are copied before
        // they are compared.
        const std::span<const Area> found = Canvas::Covered(except);
        return Areas(found.begin(), found.end());
    };
    // A control's rectangle; of a covering part only what is drawn, which may lie outside its own.
    const Area buttonArea{{20, 850}, {120, 910}}, barArea{{240, 860}, {300, 920}};
    EXPECT_EQ(covered(), (Areas{buttonArea, barArea}));
    EXPECT_EQ(covered(&bar.Owner()), Areas{buttonArea});

    Screen::Instance().Resize({405, 945}, {});
    // The scale is 0.75 here, and a button anchored at the bottom left has its whole rectangle
    // scaled by it, offsets included.
    EXPECT_EQ(covered(&bar.Owner()), (Areas{{buttonArea.min * 0.75f, buttonArea.max * 0.75f}}));
    Screen::Instance().Resize(Canvas::kDesignSize, {});

    // Hidden, faded out, or sliding out and taking no presses.
    const std::function<void()> hidings[] = {
        [&] { bar.Owner().SetActive(false); },
        [&] { bar.alpha = 0; },
        [&] { bar.takesPresses = false; },
    };
    for (const auto& hide : hidings) {
        hide();
        // With the button left out, anything found would come from the bar.
        EXPECT_EQ(covered(&button), Areas{});
        bar.Owner().SetActive(true);
        bar.alpha = 1;
        bar.takesPresses = true;
    }
}

TEST_F(CanvasTest, WhatIsKeptInSightStaysOnTheScreenAndMovesTheLeastOutFromUnderTheInterface) {
    Object& column = Node(*canvas, {0, 0}, {100, 960}, anchor::kRight);
    column.Get<Rect>()->pivot = anchor::kRight;
    column.Add<Button>();
    Object& bar = Node(*canvas, {0, 0}, {540, 60}, anchor::kTop);
    bar.Get<Rect>()->pivot = anchor::kTop;
    bar.Add<Button>();

    // The column covers x from 440 and the bar covers y from 900. An area of 100 by 50 at (430,
    // 890) overlaps both, and goes left to 340 and down to 850.
    const struct {
        Vec2 from, to;
        const char* what;
    } cases[] = {
        {{200, 400}, {200, 400}, "where it fits"},     {{420, 400}, {340, 400}, "beside a control"},
        {{200, 880}, {200, 850}, "below the top bar"}, {{430, 890}, {340, 850}, "in the corner between them"},
        {{-30, -20}, {0, 0}, "off the screen"},
    };
    for (const auto& [from, to, what] : cases) {
        EXPECT_EQ(KeptInSight({from, from + Vec2(100, 50)}).min, to) << what;
    }
    EXPECT_EQ(KeptInSight({{460, 400}, {540, 450}}, &column).min, Vec2(460, 400))
        << "not out from under itself";
    // The popup covers the whole screen. With nowhere free to go, the area is just brought back
    // onto the screen.
    Popup();
    EXPECT_EQ(KeptInSight({{-30, 400}, {70, 450}}).min, Vec2(0, 400)) << "with no room at all";
}

}  // namespace
}  // namespace coil
