#pragma once

#include "foundation/BrenmarController.h"
#include "foundation/FadingView.h"

namespace coil {

// A full-screen view. One is current at a time; there is no stack.
class UiWindow : public FadingView {
public:
    // Shows the screens of type `T` and hides all others. Without such a screen nothing changes.
    template <class T>
    static void Show() {
        if (Get<T>()) ShowOnly([](Ref<UiWindow> screen) { return static_cast<bool>(screen.As<T>()); });
    }

    template <class T>
    static Ref<T> Get() {
        for (const Ref<UiWindow> screen : BrenmarController::instance->allScreens) {
            if (const Ref<T> match = screen.As<T>()) return match;
        }
        return {};
    }

    using FadingView::Show;
    virtual void Hide();
    void Wake() override;

    CallbackList<> onHide;

private:
    static void ShowOnly(bool (*wanted)(Ref<UiWindow>));
};

}  // namespace coil
