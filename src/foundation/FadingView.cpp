/*
 * Showing takes effect within one call. Hiding only sets a flag, which FrameStep works off over
 * the following frames until alpha reaches zero and the object goes inactive.
 */
#include "foundation/FadingView.h"

#include "platform/anim/Tween.h"
#include "platform/core/Time.h"
#include "platform/ui/Graphics.h"

namespace coil {

void FadingView::Show() {
    canvasGroup->alpha = 1;
    canvasGroup->takesPresses = true;
    // Also cancels a fade that is still under way.
    hide = false;
    Owner().SetActive(true);
    Play();
    onShow.Raise();
}

void FadingView::BeginFade() {
    hide = true;
    canvasGroup->takesPresses = false;
}

void FadingView::FrameStep() {
    if (!hide) return;
    // At the default speed of 10, a full fade from 1 takes a tenth of a second.
    canvasGroup->alpha = std::max(canvasGroup->alpha - Time::RealDelta() * hideSpeed, 0.0f);
    if (canvasGroup->alpha <= 0) Owner().SetActive(false);
}

void FadingView::Play() {
    for (const Ref<Tween> tween : tweens) tween->PlayFrom(0);
}

void FadingView::Reset() {
    canvasGroup = Owner().Get<CanvasGroup>();
}

void FadingView::GetTweens() {
    tweens = Owner().AllInChildren<Tween>();
}

}  // namespace coil
