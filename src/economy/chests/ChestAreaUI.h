#pragma once

#include <memory>
#include <vector>

#include "platform/scene/Object.h"

namespace coil {

class ChestManager;
class Text;
struct Chest;

// One chest on the HUD.
class ChestWidgetUI : public Component {
public:
    void Setup(std::shared_ptr<Chest> shown);
    // Opens a chest that is ready, and offers the video for one that is not.
    void OpenChest();

    void FrameStep() override;

    Ref<Text> timer;
    std::shared_ptr<Chest> chest;
    Ref<Object> readyChest;
    Ref<Object> chestInProgress;
};

// Shows the oldest chests, as many as it has widgets.
class ChestAreaUI : public Component {
public:
    void Setup();

    void Wake() override;
    void Start() override { Setup(); }

    std::vector<Ref<ChestWidgetUI>> chestWidgets;

private:
    Ref<ChestManager> _chestManager;
};

}  // namespace coil
