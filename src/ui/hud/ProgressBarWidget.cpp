/*
 * The level's number and the fill are polled in the late steps, while the next level's widget and
 * the event markers change only when their setup methods are called.
 */
#include "ui/hud/ProgressBarWidget.h"

#include "levels/EnemyLevelSetup.h"
#include "levels/LevelEvent.h"
#include "levels/LevelLoaderAsync.h"
#include "platform/ui/Graphics.h"
#include "ui/hud/LevelEventWidget.h"

namespace coil {

void ProgressBarWidget::SetupNextLevelWidget() {
    const LevelLoaderAsync& loader = LevelLoaderAsync::Require();
    const int next = SaturatingAdd(loader.Level(), 1);
    const auto isBoss = [&](int level) { return loader.IsBossLevel(loader.GetLevelString(level)); };
    const bool bossAhead = isBoss(next);
    // There is one face to show, so with two boss levels in a row the one ahead wins.
    const bool bossHere = !bossAhead && isBoss(loader.Level());

    nextLevelText->SetText(std::to_string(next));
    BossWidget->SetActive(bossAhead || bossHere);
    // With a boss on level 5 alone, the face sits at LevelWidget's place during level 4 and at
    // PreviousLevelWidget's during level 5.
    BossWidget->SetLocalPosition((bossAhead ? LevelWidget : PreviousLevelWidget)->LocalPosition());
    LevelWidget->SetActive(!bossAhead && !bossHere);
    PreviousLevelWidget->SetActive(!bossHere);
}

void ProgressBarWidget::SetupLevelEvents(std::span<const Ref<LevelEvent>> events) {
    // Setup switches the needed ones on again, so markers from a level with more events do not
    // linger.
    for (const Ref<LevelEventWidget> widget : levelEventWidgets) widget->Owner().SetActive(false);
    // There must be a widget for each event, as at() throws past the end.
    for (size_t i = 0; i < events.size(); ++i) levelEventWidgets.at(i)->Setup(*events[i]);
}

void ProgressBarWidget::LateStep() {
    const LevelLoaderAsync& loader = LevelLoaderAsync::Require();
    // Until the level is ready, the bar keeps what it last showed.
    if (!loader.LevelReady()) return;
    levelText->SetText(std::to_string(loader.Level()));
    levelProgress->fillAmount = loader.CurrentSetup().GetRatio();
}

}  // namespace coil
