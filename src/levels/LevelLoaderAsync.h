#pragma once

#include <string>
#include <vector>

#include "platform/scene/SceneSingleton.h"
#include "platform/scene/Task.h"
#include "platform/storage/PrefValue.h"

namespace coil {

class Eatable;
class EnemyLevelSetup;
class LevelStructure;
class ParticleEffect;

// The game's way through its levels. It loads the level being played, loads the next one ahead of it, and
// takes the snake across.
class LevelLoaderAsync : public SceneSingleton<LevelLoaderAsync> {
public:
    // The index of the level being played, from 0. It goes up as the snake sets off for the next one.
    int Level() const;
    bool LevelReady() const { return static_cast<bool>(currentLevelStructure); }

    const std::vector<std::string>& GetLevelsFromPlatform() const;
    // Past its end the list goes round again, without its first entry.
    const std::string& GetLevelString(int i) const;
    static bool IsBossLevel(std::string_view name) { return name.find("Boss") != name.npos; }
    // The creatures of the level being played.
    EnemyLevelSetup& CurrentSetup() const;

    void OnHalvaneReady();
    void LoadFirstLevel();
    // Once a level, however often it is called.
    void LoadNextLevel();
    void SceneManagerOnsceneLoaded(Scene& scene);
    static Ref<LevelStructure> GetLevelStructureFromScene(const Scene& scene);
    static void DisableThingsFromScene(const Scene& scene);
    Task UpdateSnakePosition(Ref<LevelStructure> structure);

    // Completes the level, as soon as the next one is in place. A level completes once.
    Task NextLevel();
    void MoveToNextScene();
    Task IncreaseCylinder();
    void ClearScene();

    void Wake() override;

    std::vector<std::string> levels;
    std::vector<std::string> controlLevels;
    // Lists for trials, which no platform is given at present.
    std::vector<std::string> newMobProgression1;
    std::vector<std::string> newMobProgression2;
    std::vector<std::string> onlyBossProgression;

    Ref<LevelStructure> currentLevelStructure;
    Ref<LevelStructure> nextLevelStructure;
    // The bridge, which grows along its y.
    Ref<Object> cylinder;
    Ref<ParticleEffect> conffeti;

    SceneEvent<Eatable&> onEnemyKill;
    CallbackList<> onCurrentSceneChanged;

private:
    void EnterFirstLevel(Scene& scene);
    void PlaceNextLevel(Scene& scene);
    void FireConfetti(Vec3 position, float size);

    Ref<Scene> currentScene;
    Ref<Scene> nextScene;
    PrefValue<int> persistentLevel{"Level"};
    // How far along z the next level goes. It only grows while the game runs.
    float offset = 0;
    bool loadedNextLevel = false;
    bool leaving = false;
};

}  // namespace coil
