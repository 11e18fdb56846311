#pragma once

#include <mutex>
#include <string_view>

#include "content/Content.h"
#include "support/EngineTest.h"

namespace coil {

class Button;
class EnemyLevelSetup;
class LevelStructure;
class Snake;

// The real game without a window, on a store in memory. A test stores what it needs, and launches it.
class GameTest : public EngineTest {
protected:
    // Runs until the snake can be steered and the menu is gone.
    void Launch();
    void LaunchAtLevel(int index);
    // Builds the game, but runs no frame.
    void Boot();
    // Ends the game without any notice, and launches it again.
    void KillAndRelaunch();
    void Store(const std::string& key, PrefStore::Value value) { store->table[key] = std::move(value); }
    void StoreUpgrades(int speed, int length, int capacity);
    void SkipTutorial();

    // The button of that name that can be pressed now, if any.
    Ref<Button> FindButton(std::string_view name) const;
    // Waits a moment for the button, and taps it as a finger would.
    void Tap(std::string_view name);
    void TapAt(Vec2 screenPoint);
    // Holds the stick in a direction on the screen, until `LetGo`.
    void Steer(Vec2 direction);
    void LetGo();
    // Lets the video that has been asked for run to its end.
    void WatchVideo();
    void TakeVideo(std::string_view button);

    Snake& TheSnake() const;
    LevelStructure& TheLevel() const;
    EnemyLevelSetup& TheSetup() const;
    LocalPublisher& ThePublisher() const;
    int Bones() const;
    static int Coins();
    // Puts the head on the ground at a place, with the body straight behind it.
    void PutSnakeAt(Vec3 position);
    // How many of the lines sent to outside services contain the text.
    int Reports(std::string_view text);

    void SetUp() override {}
    void TearDown() override;
    EngineSetup MakeSetup() override;

    // These count at the next launch.
    EngineSetup setup;
    LocalPublisher::Settings publisherSettings;
    std::shared_ptr<MemoryStore> store = std::make_shared<MemoryStore>();

    std::unique_ptr<Content> content;
    std::vector<Haptic> haptics;

private:
    void End();

    std::mutex journalMutex;
    std::vector<std::string> journal;
    bool steering = false;
};

}  // namespace coil
