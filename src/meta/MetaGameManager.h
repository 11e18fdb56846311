#pragma once

#include <vector>

#include "platform/scene/SceneSingleton.h"

namespace coil {

class BestEggRewardedButton;
class LevelUpController;
class Light;
class SpawnController;
class UIController;

// The door to the egg board. It shares its object, the meta root, with all the other meta controllers.
class MetaGameManager : public SceneSingleton<MetaGameManager> {
public:
    static inline Ref<MetaGameManager> Current;

    void OpenMetaGame();
    void CloseMetaGame();
    bool IsMetaActive() const { return _metaIsActive; }

    void AddEgg(int amount);
    // Raises `onEggSpawn` whether or not an egg could be placed.
    void SpawnEgg();
    void RefreshEggCounters();

    void EnableMetaGameCamera();
    void DisableMetaGameCamera();

    // Switches for a scene to bind.
    void ActivateFortuneWheel();
    void DisactivateFortuneWheel();
    void LoadNewUI() {}
    void LoadOldUI() {}

    void Wake() override;
    void Start() override;
    void FrameStep() override;

    // Active only while the board is on screen, and only while it is not.
    std::vector<Ref<Object>> MetaGamePrefabs;
    std::vector<Ref<Object>> MainGameObjects;
    float CameraActivationDelay = 0.5f;

    CallbackList<> onMetaGameOpen;
    CallbackList<> onMetaGameClose;
    CallbackList<> onEggSpawn;

private:
    void SetupABTest();
    void ShowBoard(bool shown);

    std::vector<Ref<Light>> _mainGameLights;
    Ref<LevelUpController> _levelUpController;
    Ref<SpawnController> _spawnController;
    Ref<UIController> _uiController;
    Ref<BestEggRewardedButton> _bestEggRewardedButton;
    bool _metaIsActive = false;
    bool _boardIsShown = false;
};

}  // namespace coil
