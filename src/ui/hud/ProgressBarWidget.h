#pragma once

#include <span>
#include <vector>

#include "platform/scene/Component.h"

namespace coil {

class Image;
class LevelEvent;
class LevelEventWidget;
class Text;

// The level's progress, between its number and the next one's.
class ProgressBarWidget : public Component {
public:
    // A boss's face takes the place of the number of its level.
    void SetupNextLevelWidget();
    void SetupLevelEvents(std::span<const Ref<LevelEvent>> events);

    void LateStep() override;

    Ref<Text> levelText;
    Ref<Image> levelProgress;
    std::vector<Ref<LevelEventWidget>> levelEventWidgets;
    // These three share a parent and an anchor.
    Ref<Object> BossWidget;
    Ref<Object> LevelWidget;
    Ref<Object> PreviousLevelWidget;
    Ref<Text> nextLevelText;
};

// Marks the object that holds the progress bar.
class LevelProgressionWidget : public Component {};

}  // namespace coil
