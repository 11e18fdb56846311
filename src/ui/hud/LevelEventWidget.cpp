/*
 * Dresses the marker once from its event, then asks the event in every frame whether it has been
 * reached.
 */
#include "ui/hud/LevelEventWidget.h"

#include "levels/LevelEvent.h"
#include "platform/ui/Graphics.h"

namespace coil {

void LevelEventWidget::Setup(LevelEvent& le) {
    Owner().SetActive(true);
    levelEvent = le;
    iconOn->sprite = le.eventIconOn;
    iconOff->sprite = le.eventIconOff;
    // A `percentage` of 0.5 lands at 150, the middle of the bar; the height is kept as it was.
    Owner().SetLocalPosition({le.percentage * kBarWidth, Owner().LocalPosition().y, 0});
    SetActive(le.Reached());
}

void LevelEventWidget::FrameStep() {
    if (levelEvent) SetActive(levelEvent->Reached());
}

// Switches the look only; the widget's own object stays as shown or hidden as it was.
void LevelEventWidget::SetActive(bool active) {
    bg->color = active ? activeColor : inactiveColor;
    arrow->color = active ? activeColor2 : inactiveColor2;
    iconOn->Owner().SetActive(active);
    iconOff->Owner().SetActive(!active);
}

}  // namespace coil
