#pragma once

#include "foundation/FadingView.h"

namespace coil {

// A panel that opens over the current screen. Each kind keeps a static `instance`, set when it wakes.
class UiPopup : public FadingView {
public:
    virtual void Close();

    void Rewind();
    // Appends this popup to the manager's queue.
    void AddPopup();

    CallbackList<> onClose;
};

}  // namespace coil
