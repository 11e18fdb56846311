/*
 * Sends made-up touches and key events to the engine and checks, frame by frame, what buttons, the
 * joystick and the key queries make of them. The fixture puts one joystick on the canvas, and the
 * tests steer it by dragging from its base at (100, 100). Events are queued and take effect when a
 * frame runs, so a test sends, lets frames pass and only then looks. Popups, panels and a second
 * canvas are laid over the play area to settle who gets a finger.
 */
#include "platform/input/Joystick.h"
#include "platform/ui/CanvasTest.h"

namespace coil {
namespace {

class InputTest : public CanvasTest {
protected:
    void SetUp() override {
        // The base fixture goes first, as the canvas is dereferenced on the next line.
        CanvasTest::SetUp();
        rig = canvas->AddChild("Rig").Add<Joystick>();
        // The axis is the finger's distance from the base over this reach, so a drag of 25 gives
        // 0.5 and anything from 50 on gives 1.
        rig->reach = 50;
        rig->base = Node(rig->Owner(), {}, {100, 100});
        rig->knob = Node(*rig->base, {}, {40, 40});
    }

    void Press(Key key, bool down = true) {
        Input::Send(KeyEvent{key, down});
        Frames(1);
    }

    Ref<Joystick> rig;
};

TEST_F(InputTest, QuickTapsAreSpreadOverFrames) {
    CountingButton(*canvas);
    // Four events are queued before any frame runs, and each frame takes one of them: down in
    // frames 0 and 2, up in 1 and 3. Taken all at once, the two taps would blur into one.
    for (const Phase phase : {Phase::Down, Phase::Up, Phase::Down, Phase::Up}) {
        Input::Send(PointerEvent{phase, kMiddle});
    }
    for (int frame = 0; frame < 4; ++frame) {
        Frames(1);
        EXPECT_EQ(Input::PointerPressed(), frame % 2 == 0);
        EXPECT_EQ(Input::PointerReleased(), frame % 2 == 1);
    }
    EXPECT_EQ(clicks, 2);

    // A key that goes down and up within one frame must still show as pressed in it, and must not
    // stay held afterwards.
    Input::Send(KeyEvent{Key::O, true});
    Press(Key::O, false);
    EXPECT_TRUE(Input::KeyPressed(Key::O));
    Frames(1);
    EXPECT_FALSE(Input::AnyKeyHeld());
}

TEST_F(InputTest, ADragSteersAndTheBaseTrailsIt) {
    Touch(Phase::Down, {100, 100});
    Touch(Phase::Move, {125, 100});
    EXPECT_EQ(Joystick::Axes(), Vec2(0.5f, 0));
    Touch(Phase::Move, {300, 100});
    EXPECT_EQ(Joystick::Axes(), Vec2(1, 0));
    // The finger is 200 from where the base was but the reach is 50, so the base is pulled along
    // to 300 - 50 = 250 while the knob stays under the finger.
    EXPECT_EQ(Canvas::ScreenPointOf(*rig->base), Vec2(250, 100));
    EXPECT_EQ(Canvas::ScreenPointOf(*rig->knob), Vec2(300, 100));

    Touch(Phase::Up, {300, 100});
    EXPECT_EQ(Joystick::Axes(), Vec2(0));
    EXPECT_FALSE(Joystick::MovementHeld());
    EXPECT_FALSE(rig->base->IsActive());
}

TEST_F(InputTest, AFingerKeepsWhatItCameDownOn) {
    CountingButton(*canvas);
    // Finger 0 comes down on the button, so it belongs to the button: over the stick it does not
    // steer, and lifted there it does not click. The one click counted below is the second
    // finger's.
    Touch(Phase::Down, kMiddle, 0);
    Touch(Phase::Move, {100, 100}, 0);
    EXPECT_FALSE(Joystick::MovementHeld());
    Touch(Phase::Up, {100, 100}, 0);

    Touch(Phase::Down, {100, 100}, 0);
    Tap(kMiddle, 1);
    EXPECT_EQ(clicks, 1);
    // A popup that opens in the middle of a drag does not take the finger away. Only the next
    // press, after the finger has been lifted, is refused.
    Popup();
    Touch(Phase::Move, {100, 200}, 0);
    EXPECT_EQ(Joystick::Axes(), Vec2(0, 1));

    Touch(Phase::Up, {100, 200}, 0);
    Touch(Phase::Down, {100, 100}, 0);
    EXPECT_FALSE(Joystick::MovementHeld());
}

TEST_F(InputTest, ADragSteersUnlessItStartsOnAControlOrOnAPopupThatBlocksPlay) {
    Object& lower = Object::Create("Lower");
    lower.Add<Canvas>().order = -1;
    CountingButton(lower, {-50, 300});
    Object& panel = Node(*canvas, {0, 300}, {500, 300});
    // The panel still covers the button on the lower canvas, but lets a drag that starts on its
    // bare ground steer.
    panel.Add<CanvasGroup>().blocksPlay = false;
    panel.Add<Image>(Sprite{"square"}).blocksPointer = true;
    CountingButton(panel, {100, 0});
    ScrollView& list = Node(panel, {-150, 0}, {100, 100}).Add<ScrollView>();
    list.content = Node(list.Owner(), {}, {100, 300}, anchor::kTop);
    list.content->Get<Rect>()->pivot = anchor::kTop;
    Node(*list.content, {0, -50}, {100, 100}, anchor::kTop).Add<Image>(Sprite{"square"}).blocksPointer = true;

    const struct {
        const char* what;
        Vec2 start;
        bool steers;
    } cases[] = {
        {"open ground", kMiddle + Vec2(0, -300), true},
        {"the panel's ground, over a button that it covers", kMiddle + Vec2(-50, 300), true},
        {"the panel's button", kMiddle + Vec2(100, 300), false},
        {"an image in the panel's list", kMiddle + Vec2(-150, 300), false},
    };
    // Asks while the finger is still down, since lifting it ends the movement. The 20 upward are
    // also what scrolls the list.
    const auto drag = [&](Vec2 start) {
        Touch(Phase::Down, start);
        Touch(Phase::Move, start + Vec2(0, 20));
        const bool steers = Joystick::MovementHeld();
        Touch(Phase::Up, start + Vec2(0, 20));
        return steers;
    };
    for (const auto& [what, start, steers] : cases) EXPECT_EQ(drag(start), steers) << what;
    EXPECT_EQ(clicks, 1) << "a press on the panel's button is a press, and only that";
    EXPECT_GT(list.content->LocalPosition().y, 0) << "the list scrolls";

    // One that blocks play keeps the drag, even under a panel that does not.
    Node(lower, {}, Canvas::Size()).Add<Image>(Sprite{"square"}).blocksPointer = true;
    EXPECT_FALSE(drag(kMiddle + Vec2(-50, 300)));
    EXPECT_FALSE(drag(kMiddle + Vec2(0, -300)));
}

TEST_F(InputTest, AResetRecentresTheFingerAndMutesHeldKeys) {
    Press(Key::W);
    Press(Key::Right);
    // Two keys make a diagonal of length 1, so each axis is the root of 0.5, about 0.707, and
    // walking diagonally is no faster.
    EXPECT_LT(Distance(Joystick::Axes(), Vec2(std::sqrt(0.5f))), 0.001f);
    Touch(Phase::Down, {100, 100});
    Touch(Phase::Move, {200, 100});

    // The base has trailed the finger to 150. The reset puts the centre at the finger's 200, so
    // that the move to 175 reads as -25 / 50 = -0.5. W and Right are still down but no longer
    // count.
    Joystick::ResetAxes();
    Frames(1);
    EXPECT_EQ(Joystick::Axes(), Vec2(0));
    Touch(Phase::Move, {175, 100});
    EXPECT_EQ(Joystick::Axes(), Vec2(-0.5f, 0));

    Touch(Phase::Up, {175, 100});
    // A muted key counts again once it is let go and pressed anew. Right is still held and still
    // muted, or this would be a diagonal.
    Press(Key::W, false);
    Press(Key::W);
    EXPECT_EQ(Joystick::Axes(), Vec2(0, 1));
    rig->Owner().SetActive(false);
    EXPECT_EQ(Joystick::Axes(), Vec2(0));
}

TEST_F(InputTest, LosingFocusLetsGoWithoutClicking) {
    CountingButton(*canvas);
    Touch(Phase::Down, kMiddle, 0);
    Touch(Phase::Down, {100, 100}, 1);
    Press(Key::A);
    engine->SetFocus(false);
    Frames(1);
    EXPECT_TRUE(Input::PointerReleased());
    EXPECT_TRUE(Input::Touches().empty());
    EXPECT_FALSE(Input::AnyKeyHeld());
    EXPECT_FALSE(Joystick::MovementHeld());
    // The finger's real release comes after the focus has gone, and must not complete the click
    // that was begun before.
    Touch(Phase::Up, kMiddle, 0);
    EXPECT_EQ(clicks, 0);
}

TEST_F(InputTest, NeitherKeysNorThePointerInTheBarsGetRoundAPopup) {
    CountingButton(*canvas, {-340, 0});
    Tap({-70, 480});
    EXPECT_EQ(clicks, 0) << "the button is out of sight";

    Object& popup = Popup();
    // W stays down until the end of the test. The popup only holds it back, so it steers again
    // without a new press once the popup is gone, unlike after a reset.
    Press(Key::W);
    // One point is on either side of the picture, past the popup's edges. A drag from there into
    // the middle must not steer either.
    for (const Vec2& inTheBars : {Vec2(-70, 480), Vec2(600, 480)}) {
        Touch(Phase::Down, inTheBars);
        Touch(Phase::Move, kMiddle);
        EXPECT_EQ(Joystick::Axes(), Vec2{});
        Touch(Phase::Up, kMiddle);
    }
    popup.SetActive(false);
    Frames(1);
    EXPECT_EQ(Joystick::Axes(), Vec2(0, 1));
}

}  // namespace
}  // namespace coil
