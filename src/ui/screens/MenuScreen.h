#pragma once

#include "foundation/UiWindow.h"

namespace coil {

class BrenmarPlayer;
class LevelLoaderAsync;
class Text;

// The title. It is seen while the first level loads; a tap or a push of the stick starts play sooner.
class MenuScreen : public UiWindow {
public:
    static inline Ref<MenuScreen> instance;

    void Show() override;

    void StartGame();

    void Wake() override;
    void FrameStep() override;

    Ref<Text> levelLabel;

private:
    Ref<LevelLoaderAsync> _levelManager;
    Ref<BrenmarPlayer> _brenmarPlayer;
};

}  // namespace coil
