/*
 * Moves `t` back and forth between 0 and 1 and blends the two colours by it.
 */
#include "ui/feedback/TextColorAnimation.h"

#include "platform/core/Time.h"
#include "platform/ui/Graphics.h"

namespace coil {

void TextColorAnimation::Reset() {
    text = Owner().Get<Text>();
    from = kWhite;
    to = kWhite.WithAlpha(0);
}

void TextColorAnimation::FrameStep() {
    t += 2 * Time::Delta() * static_cast<float>(direction) / timeToAnimate;
    // The direction is set, not negated, so a `t` still past the end on the next frame does not
    // turn round again.
    if (t >= 1) direction = -1;
    if (t <= 0) direction = 1;
    text->color = Lerp(from, to, t);
}

}  // namespace coil
