/*
 * Starts, ends and plays the real game from a test. Every launch tears down the previous engine
 * and content and builds new ones from the fixture's settings; the store is shared between
 * launches, so saved progress outlives them. Input is sent as pointer events, which take effect as
 * frames run. What the game sends out, haptics and service reports, is collected in lists that the
 * tests read.
 */
#include "support/GameTest.h"

#include <latch>

#include "app/Game.h"
#include "economy/coins/CoinManager.h"
#include "levels/LevelLoaderAsync.h"
#include "levels/LevelStructure.h"
#include "platform/input/Joystick.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Controls.h"
#include "snake/Snake.h"
#include "snake/SnakeMovement.h"
#include "snake/SnakeSize.h"
#include "ui/screens/MenuScreen.h"
#include "ui/tutorial/Tutorial.h"

namespace coil {
namespace {

using Phase = PointerEvent::Phase;

struct RecordedHaptics : Haptics {
    explicit RecordedHaptics(std::vector<Haptic>& played) : played(played) {}
    void Play(Haptic haptic) override { played.push_back(haptic); }

    std::vector<Haptic>& played;
};

Vec2 StickCenter() {
    return Screen::Size() * Vec2(0.5f, 0.55f);
}

}  // namespace

// Starts from the test's own `setup`, but calendar, store and services are always replaced here,
// so changing those in `setup` has no effect.
EngineSetup GameTest::MakeSetup() {
    EngineSetup made = setup;
    made.calendar = [this] { return now; };
    made.store = store;
    made.services = LocalServices(publisherSettings, [this](std::string_view, std::string_view line) {
        // Reports are written by worker threads, so the journal is touched only under the lock.
        const std::scoped_lock lock(journalMutex);
        journal.emplace_back(line);
    });
    made.services.haptics = std::make_shared<RecordedHaptics>(haptics);
    return made;
}

void GameTest::Boot() {
    // Without this, the new engine would be constructed while the old one still lived, as the
    // assignment destroys the old one last.
    End();
    engine = std::make_unique<Engine>(MakeSetup());
    content = std::make_unique<Content>();
    OpenGame(*content);
}

void GameTest::Launch() {
    Boot();
    // The menu and the snake have to exist before the condition looks at them, and booting runs no
    // frame.
    Frames(1);
    ASSERT_TRUE(Until(
        [&] { return !MenuScreen::instance->Owner().IsActive() && !TheSnake().snakeMovement->blockInput; }));
}

void GameTest::LaunchAtLevel(int index) {
    Store("Level", index);
    Launch();
}

void GameTest::KillAndRelaunch() {
    // Booting drops the old game without telling it, so only what it had already stored remains.
    Launch();
}

void GameTest::StoreUpgrades(int speed, int length, int capacity) {
    Store("SPEED_Speed", speed);
    Store("LENGTH_Length", length);
    Store("CAPACITY_Capacity", capacity);
}

void GameTest::SkipTutorial() {
    Store("TUTORIAL", static_cast<int>(Tutorial::TutorialState::Finish));
}

void GameTest::End() {
    // Content is created after the engine and goes before it. A new engine knows of no finger on
    // the screen, so the steering flag is cleared too.
    content.reset();
    engine.reset();
    steering = false;
}

void GameTest::TearDown() {
    End();
    // The base checks the logged errors last, which takes in those logged during the shutdown.
    EngineTest::TearDown();
}

Ref<Button> GameTest::FindButton(std::string_view name) const {
    for (const Ref<Button> button : World::FindAll<Button>()) {
        if (button->Owner().Name() == name && Canvas::CanPress(*button)) return button;
    }
    return {};
}

void GameTest::Tap(std::string_view name) {
    // One that has just come, or is still moving in, takes no tap yet.
    ASSERT_TRUE(Until([&] { return static_cast<bool>(FindButton(name)); }, 2))
        << name << " cannot be pressed";
    TapAt(Canvas::ScreenPointOf(FindButton(name)->Owner()));
}

void GameTest::TapAt(Vec2 screenPoint) {
    // The stick and the tap share one pointer, so the stick has to be released first.
    LetGo();
    for (const Phase phase : {Phase::Down, Phase::Up}) {
        Input::Send(PointerEvent{phase, screenPoint});
        Frames(1);
    }
}

void GameTest::Steer(Vec2 direction) {
    // Only the first call presses the stick and spends a frame. Later ones just move the finger,
    // and the caller's next frame takes it in. The direction must not be zero, as it is
    // normalized.
    if (!std::exchange(steering, true)) {
        Input::Send(PointerEvent{Phase::Down, StickCenter()});
        Frames(1);
    }
    // Any further, and the stick's base would trail the finger.
    const float reach = World::FindFirst<Joystick>()->reach * Screen::Size().x / Canvas::Size().x;
    Input::Send(PointerEvent{Phase::Move, StickCenter() + glm::normalize(direction) * reach});
}

void GameTest::LetGo() {
    // Does nothing, and runs no frame, when the stick is not held.
    if (!std::exchange(steering, false)) return;
    Input::Send(PointerEvent{Phase::Up, Input::PointerPosition()});
    Frames(1);
}

void GameTest::WatchVideo() {
    ASSERT_TRUE(ThePublisher().IsVideoPlaying());
    ASSERT_TRUE(Until([&] { return !ThePublisher().IsVideoPlaying(); }));
}

void GameTest::TakeVideo(std::string_view button) {
    Tap(button);
    WatchVideo();
}

Snake& GameTest::TheSnake() const {
    return Snake::Require();
}

LevelStructure& GameTest::TheLevel() const {
    return *LevelLoaderAsync::Require().currentLevelStructure;
}

LocalPublisher& GameTest::ThePublisher() const {
    return dynamic_cast<LocalPublisher&>(Services::GetPublisher());
}

EnemyLevelSetup& GameTest::TheSetup() const {
    return *TheLevel().enemyLevelSetup;
}

int GameTest::Bones() const {
    return TheSnake().snakeBelly->BoneCount();
}

int GameTest::Coins() {
    return CoinManager::Instance().coinCurrency.Get();
}

void GameTest::PutSnakeAt(Vec3 position) {
    // The height passed in is ignored: the head's centre goes one head scale above 0. The body is
    // laid out afterwards, from the new place.
    TheSnake().Owner().SetPosition({position.x, TheSnake().HeadScale(), position.z});
    TheSnake().UpdateSegments();
}

int GameTest::Reports(std::string_view text) {
    // Once every worker stands at this gate, the reports that were queued before it have been written.
    const auto gate = std::make_shared<std::latch>(ThreadPool::kWorkers + 1);
    // Each task blocks its worker until all have arrived, so no worker can take two. The extra
    // place in the count is for this thread, and the shared pointer keeps the latch alive until
    // the last one has left.
    for (int i = 0; i < ThreadPool::kWorkers; ++i) ThreadPool::Run([gate] { gate->arrive_and_wait(); });
    gate->arrive_and_wait();

    const std::scoped_lock lock(journalMutex);
    return static_cast<int>(std::ranges::count_if(
        journal, [&](const std::string& line) { return line.find(text) != line.npos; }));
}

}  // namespace coil
