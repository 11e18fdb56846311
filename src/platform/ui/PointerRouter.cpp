#include "platform/ui/PointerRouter.h"

#include "platform/core/Error.h"
#include "platform/input/Joystick.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Layout.h"

namespace coil {
namespace {

// A finger that has moved this many canvas units on a scroll view no longer taps.
constexpr float kTapSlack = 12;

bool TakesPresses(const Component& control) {
    return control.IsRunning() && Box::Of(control.Owner()).takesPresses;
}

bool TakesTaps(const Button& button) {
    if (!button.IsRunning() || !button.interactable) return false;
    const Box box = Box::Of(button.Owner());
    return box.takesPresses && button.IsSettled(box.Middle());
}

Ref<ScrollView> ScrollViewAround(Ref<Object> object) {
    return object ? object->GetInParents<ScrollView>() : nullptr;
}

}  // namespace

void PointerRouter::Route() {
    WatchButtons();
    const Finger* steering = nullptr;
    for (const Finger& finger : Input::Fingers()) {
        if (finger.phase == Finger::Phase::Pressed) grips.push_back(Take(finger));
        const auto grip = std::ranges::find(grips, finger.id, &Grip::finger);
        Guarded([&] { Scroll(*grip, finger); });
        Press(*grip, finger);
        if (!finger.IsDown()) {
            grips.erase(grip);
        } else if (grip->steers && !steering) {
            steering = &finger;
        }
    }
    Guarded(RollWheel);
    Joystick::Steer(steering);
}

PointerRouter::Grip PointerRouter::Take(const Finger& finger) {
    const Ref<Object> top = Canvas::TopObjectAt(finger.start);
    Grip grip{.finger = finger.id, .scrollView = ScrollViewAround(top), .lastPosition = finger.start};
    if (top) grip.button = top->Get<Button>();
    // A list keeps a drag that starts on what it holds, and a popup that blocks play one that starts on
    // whatever lies over it. What a card covers is out of reach, and keeps nothing.
    grip.steers = !grip.button && !grip.scrollView && !Canvas::BlocksPlayAt(finger.start);
    // A finger that catches a gliding list only stops it.
    grip.scrolls = grip.scrollView && grip.scrollView->IsGliding();
    return grip;
}

void PointerRouter::WatchButtons() {
    for (const Canvas* canvas : Canvas::InOrder()) {
        const Widget root(canvas->Owner());
        VisitCanvas(root, Box::OfRoot(root), [](const Widget& widget, const Box& box) {
            if (!box.takesPresses) return false;
            if (widget.button) widget.object.Get<Button>()->Seen(box.Middle());
            return true;
        });
    }
}

void PointerRouter::Scroll(Grip& grip, const Finger& finger) {
    if (!grip.scrollView || !TakesPresses(*grip.scrollView)) return;
    const float distance = (finger.position.y - grip.lastPosition.y) / Canvas::PixelsPerUnit();
    grip.scrolls = grip.scrolls || std::abs(distance) > kTapSlack;
    if (!grip.scrolls || (!finger.IsDown() && distance == 0)) return;
    grip.scrollView->Drag(distance);
    grip.lastPosition = finger.position;
}

void PointerRouter::Press(Grip& grip, const Finger& finger) {
    const Ref<Button> button = grip.button;
    if (!button) return;
    // A press that is lost once stays lost, even if the button is back by the time the finger lifts.
    if (grip.scrolls || !TakesTaps(*button)) grip.button = nullptr;
    const bool onIt = grip.button && Canvas::TopObjectAt(finger.position).Get() == &button->Owner();
    button->SetHeld(onIt && finger.IsDown());
    if (onIt && finger.phase == Finger::Phase::Released) button->onClick.Raise();
}

void PointerRouter::RollWheel() {
    if (Input::WheelNotches() == 0) return;
    const Ref<ScrollView> view = ScrollViewAround(Canvas::TopObjectAt(Input::PointerPosition()));
    if (view) view->Roll(Input::WheelNotches());
}

}  // namespace coil
