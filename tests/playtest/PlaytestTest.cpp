/*
 * Tests the simulated player itself: how fast its hand moves, what it counts as progress, when it
 * gives up, and whether it gets through levels, offers and other people's meddling. PlayFrame lets
 * the player act, whereas RunFrame only moves the game on, and the tests switch between the two. A
 * player that gets nowhere throws an Error whose text names the level, and some tests expect just
 * that. Elsewhere it fails the test, as does any error that the game logs.
 */
#include "economy/skins/CustomizationsData.h"
#include "economy/upgrades/UpgradePopup.h"
#include "levels/LevelLoaderAsync.h"
#include "meta/LevelUpController.h"
#include "platform/input/Joystick.h"
#include "platform/storage/Prefs.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Controls.h"
#include "playtest/player/Plane.h"
#include "playtest/run/Playtest.h"
#include "snake/Snake.h"
#include "snake/SnakeMovement.h"

namespace coil::playtest {
namespace {

constexpr float kFrameSeconds = 1.0f / 60;

class PlaytestTest : public testing::Test {
protected:
    void Launch(EngineSetup setup = {}, const Playtest::Settings& settings = {}) {
        playtest.emplace(std::move(setup), settings);
        playtest->PlayFrame();
    }
    void PlayUpTo(int levels) {
        while (playtest->LevelsCompleted() < levels) playtest->PlayFrame();
    }
    void LeaveAlone(float seconds) {
        // Counts in steps of 1/60 s whatever frame rate the settings name, so 1.5 seconds are
        // about 90 frames.
        for (; seconds > 0; seconds -= kFrameSeconds) playtest->RunFrame();
    }
    static std::shared_ptr<MemoryStore> StoreWith(PrefStore::Table table) {
        const auto store = std::make_shared<MemoryStore>();
        store->table = std::move(table);
        return store;
    }
    void Tap(std::string_view name) {
        const auto buttons = World::FindAll<Button>();
        // Here the name must match in full, and a button that cannot be pressed counts as missing.
        const auto button = std::ranges::find_if(buttons, [&](Ref<Button> button) {
            return button->Owner().Name() == name && Canvas::CanPress(*button);
        });
        ASSERT_NE(button, buttons.end()) << name;
        // Sends a real press and release at the button's place on the screen, so the tap takes the
        // same way through the input as a finger's.
        for (const auto phase : {PointerEvent::Phase::Down, PointerEvent::Phase::Up}) {
            Input::Send(PointerEvent{phase, Canvas::ScreenPointOf((*button)->Owner())});
        }
        LeaveAlone(1.5f);
    }

    // Stands before the game in the class and so outlives it, which lets errors logged during
    // shutdown fail the test too.
    Log::Redirect failOnErrors{[](Log::Level level, std::string_view line) {
        if (level == Log::Level::Error) ADD_FAILURE() << line;
    }};
    std::optional<Playtest> playtest;
};

// Too slow for the sanitizers.
using LongPlaytestTest = PlaytestTest;

TEST_F(PlaytestTest, TheHandIsNoQuickerThanAPerson) {
    Launch();
    LeaveAlone(2);
    Hand hand;
    float seconds = 0;
    // Times the hand from its first order to the first movement of the stick. It must take at
    // least 0.15 s, which is nine frames, and less than a second.
    for (; Joystick::Axes() == Vec2{}; seconds += kFrameSeconds) {
        ASSERT_LT(seconds, 1);
        hand.Steer(hand.Heading());
        hand.Step();
        playtest->RunFrame();
    }
    EXPECT_GE(seconds, 0.15f);
    hand.Withdraw();
    LeaveAlone(1);

    // As the game sees the stick, and also across the moments in which the finger is lifted.
    std::optional<Vec2> lastStick;
    for (seconds = kFrameSeconds; playtest->LevelsCompleted() < 1; seconds += kFrameSeconds) {
        playtest->PlayFrame();
        const Vec2 stick = Joystick::Axes();
        // While the finger is up the time keeps adding up, because the loop still advances it on
        // continue.
        if (stick == Vec2{}) continue;
        // Allows about 9 degrees for one frame. If the stick was at rest for five frames in
        // between, 0.1 s has passed and the limit is about 54 degrees. The first reading is
        // compared with itself and passes.
        ASSERT_LE(Degrees(std::abs(AngleBetween(lastStick.value_or(stick), stick))), 540.5f * seconds);
        lastStick = stick;
        seconds = 0;
    }
}

TEST_F(PlaytestTest, EveryUpgradeBoughtCountsAsProgress) {
    Launch({.store = StoreWith({{"Level", 1}, {"TUTORIAL", 8}, {"COINS", 1'000'000'000}})});
    int purchases = 0;
    for (float seconds = 0; purchases < 10; seconds += kFrameSeconds) {
        ASSERT_LT(seconds, 60);
        // Both figures are read before the frame, so a rise in them belongs to what happened in
        // that one frame.
        const int levels = UpgradePopup::instance->TotalLevels();
        const int progress = playtest->Progress();
        playtest->PlayFrame();
        if (UpgradePopup::instance->TotalLevels() == levels) continue;
        ++purchases;
        EXPECT_GT(playtest->Progress(), progress);
    }
}

// In a level that has outgrown the snake the upgrades are minutes away. Neither the walk there nor the
// offers taken on the way are a reason to give up on them.
TEST_F(LongPlaytestTest, WalksAllTheWayToTheUpgradesInALevelThatHasOutgrownTheSnake) {
    Launch({.store = StoreWith({{"Level", 501}, {"TUTORIAL", 8}})}, {.videos = true});
    for (float seconds = 0; UpgradePopup::instance->TotalLevels() == 0; seconds += kFrameSeconds) {
        ASSERT_LT(seconds, 200);
        playtest->PlayFrame();
    }
}

// The snake takes minutes to reach the boss, and the boss's island as long to cross.
TEST_F(LongPlaytestTest, PlaysOnWithANewSnakeFromALevelThatHasGrownFarBeyondIt) {
    Launch({.store = StoreWith({{"Level", 1000}, {"TUTORIAL", 8}})});
    PlayUpTo(1);
}

// Only ground covered excuses the time without progress, so a snake held in place gives up as soon as
// anywhere.
TEST_F(PlaytestTest, AStandingSnakeIsNotWalkingTheLevel) {
    Launch({.store = StoreWith({{"Level", 41}, {"TUTORIAL", 8}})});
    float seconds = 0;
    try {
        for (; seconds < 600; seconds += kFrameSeconds) {
            // Set again before each frame, so that a value the game may write meanwhile cannot get
            // the snake going.
            Snake::Require().snakeMovement->speedHit = 0;
            playtest->PlayFrame();
        }
        // Records a failure without throwing, so the handler below does not take it for the
        // expected stall.
        ADD_FAILURE() << "a snake that never moved played on for ten minutes";
    } catch (const Error& stall) {
        // An Error raised for some other reason has another text and fails here.
        EXPECT_TRUE(std::string_view(stall.what()).starts_with("Stalled in level 41")) << stall.what();
        EXPECT_LT(seconds, 250);
    }
}

// No snake catches crowds that far outrun it, however long it walks after them.
TEST_F(LongPlaytestTest, StillGivesUpWhereNoPlayerCouldGetAnywhere) {
    Launch({.store = StoreWith({{"Level", 1001}, {"TUTORIAL", 8}})});
    try {
        // Has no time limit of its own: it ends when the player gives up or, against expectation,
        // completes the level.
        PlayUpTo(1);
        ADD_FAILURE() << "completed a level that cannot be completed";
    } catch (const Error& stall) {
        EXPECT_TRUE(std::string_view(stall.what()).starts_with("Stalled in level 1001")) << stall.what();
    }
}

TEST_F(LongPlaytestTest, GoesOnFromWhereSomeoneElseLeftTheGame) {
    Launch();
    PlayUpTo(2);
    const std::vector<std::vector<std::string_view>> detours{
        {"OpenSettings", "Privacy"}, {"OpenSkins"}, {"OpenEggs"}};
    for (const auto& taps : detours) {
        LeaveAlone(10);
        for (const std::string_view name : taps) Tap(name);
        // Neither the key nor the pointer is released afterwards, so the player has to take over
        // with both still held down.
        Input::Send(KeyEvent{Key::Left, true});
        Input::Send(PointerEvent{PointerEvent::Phase::Down, {5, 5}, 1});
        LeaveAlone(3);
        playtest->GetGame().engine.SetFocus(false);
        // Moved while the game is out of focus, so it meets the jump in time on its return.
        playtest->launchTime += 3600;
        playtest->GetGame().engine.SetFocus(true);
        PlayUpTo(playtest->LevelsCompleted() + 1);
    }
}

TEST_F(LongPlaytestTest, BeatsBothLevelListsPastTheirEnds) {
    for (const DeviceKind device : {DeviceKind::Desktop, DeviceKind::Android}) {
        Launch({.device = device}, {.fps = 30});
        // One level more than the list holds, so the last one played lies past its end. The list
        // is asked for after the launch because it depends on the device.
        PlayUpTo(static_cast<int>(LevelLoaderAsync::Require().GetLevelsFromPlatform().size()) + 1);
    }
}

TEST_F(LongPlaytestTest, WithVideosItOpensAChestBuysASkinAndSpinsTheWheelTwice) {
    std::atomic<int> spinsForVideo = 0;
    const auto journal = [&](std::string_view, std::string_view line) {
        // Adds one for each matching line and nothing for the others. The totals checked below
        // would not tell whether a spin was paid for with a video.
        spinsForVideo += line == "video watched EXTRA_SPIN_RV";
    };
    Launch({.services = LocalServices({}, journal)}, {.fps = 30, .videos = true});
    PlayUpTo(10);
    EXPECT_GT(Prefs::GetInt("CURRENT_REWARD_INDEX"), 0);
    EXPECT_GT(playtest->GetGame().content.skins->CustomizationsPersistanceData.OwnedSkins.size(), 1u);
    EXPECT_GT(Prefs::GetInt(LevelUpController::_level), 0);
    EXPECT_GE(Prefs::GetInt(LevelUpController::_levelUpPrize), 2);
    EXPECT_GT(spinsForVideo, 0);
    // The journal refers to a local variable, while the game belongs to the fixture and would
    // outlive it. Ending the game here keeps a late line from writing to a counter that is gone.
    playtest.reset();
}

TEST_F(LongPlaytestTest, NoOfferHoldsItUpWhenThereAreNoVideos) {
    // The player is set to want videos while the publisher has none to show, so each offer that it
    // takes up comes to nothing.
    Launch({.seed = 1, .services = LocalServices({.hasVideos = false})}, {.fps = 30, .videos = true});
    PlayUpTo(7);
}

}  // namespace
}  // namespace coil::playtest
