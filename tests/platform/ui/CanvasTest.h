#pragma once

#include "platform/input/Input.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/Rect.h"
#include "support/EngineTest.h"

namespace coil {

// An empty canvas on a screen of the design size, where a unit is a pixel, and fingers to put on it.
class CanvasTest : public EngineTest {
protected:
    static constexpr Vec2 kMiddle{270, 480};
    using Phase = PointerEvent::Phase;

    void SetUp() override {
        EngineTest::SetUp();
        canvas = Object::Create("Canvas");
        canvas->Add<Canvas>();
    }

    static Object& Node(Object& parent, Vec2 at, Vec2 size, Vec2 anchor = anchor::kCenter) {
        Object& node = parent.AddChild("Node", {at, 0});
        node.Add<Rect>(size, anchor);
        return node;
    }

    // Settled, so that a tap takes it.
    Button& CountingButton(Object& parent, Vec2 at = {}) {
        Button& button = Node(parent, at, {100, 60}).Add<Button>();
        button.onClick.Register([this] { ++clicks; });
        Settle();
        return button;
    }

    // Long enough for a button that has come or moved to take a tap.
    void Settle() { Seconds(Button::kSettleSeconds + frameSeconds); }

    Object& Popup() {
        Object& popup = Node(*canvas, {}, Canvas::Size());
        popup.Add<Image>(Sprite{"square"}).blocksPointer = true;
        return popup;
    }

    void Touch(Phase phase, Vec2 point, int finger = PointerEvent::kMouse) {
        Input::Send(PointerEvent{phase, point, finger});
        Frames(1);
    }

    void Tap(Vec2 point, int finger = PointerEvent::kMouse) {
        Touch(Phase::Down, point, finger);
        Touch(Phase::Up, point, finger);
    }

    Ref<Object> canvas;
    int clicks = 0;
};

}  // namespace coil
