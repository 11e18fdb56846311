/*
 * Launches the game at chosen levels with chosen saved values and checks what the in-game screen
 * shows: its buttons, messages, bone counter, progress bar and save notice. Values are stored
 * before a launch, because the tests check how the game starts from them. After that the tests
 * change the running game through its own objects, let time pass, and read the widgets. Where a
 * widget needs time to react, they wait with Until instead of counting frames.
 */
#include "content/Content.h"
#include "economy/boosters/BoosterManager.h"
#include "economy/upgrades/UpgradeConfigData.h"
#include "levels/EnemyLevelSetup.h"
#include "levels/LevelEvent.h"
#include "levels/LevelLoaderAsync.h"
#include "levels/LevelStructure.h"
#include "platform/anim/Tween.h"
#include "platform/core/Error.h"
#include "platform/scene/World.h"
#include "platform/storage/Prefs.h"
#include "platform/ui/Graphics.h"
#include "snake/Snake.h"
#include "snake/SnakeSize.h"
#include "support/GameTest.h"
#include "ui/hud/BoneWidget.h"
#include "ui/hud/LevelEventWidget.h"
#include "ui/hud/ProgressBarWidget.h"
#include "ui/hud/SaveNotice.h"
#include "ui/screens/InGameScreen.h"

namespace coil {
namespace {

// Stores the finished tutorial before each test body runs, so that lessons do not hold back parts
// of the screen. A test that needs another stage overwrites the value and launches again.
class HudTest : public GameTest {
protected:
    static constexpr int kTutorialFinished = 8;

    HudTest() { Store("TUTORIAL", kTutorialFinished); }

    // Looked up on every call, so that a test which launches several times reads the screen of the
    // latest launch.
    static InGameScreen& Hud() { return *InGameScreen::instance; }
};

TEST_F(HudTest, TheSkinsWaitForTheSecondLevelAndTheEndOfTheTutorial) {
    LaunchAtLevel(1);
    EXPECT_TRUE(Hud().SkinsButton->IsActive());
    // Levels count from 0, so this is the first one: the button stays away here even though the
    // tutorial is finished.
    LaunchAtLevel(0);
    EXPECT_FALSE(Hud().SkinsButton->IsActive());
    Store("TUTORIAL", 0);
    LaunchAtLevel(0);
    EXPECT_FALSE(Hud().SkinsButton->IsActive());
    EXPECT_FALSE(Hud().crossPromo->IsActive());
}

TEST_F(HudTest, TheEggButtonComesWithTheFirstEggAndItsHandGoesWithTheFirstVisit) {
    LaunchAtLevel(1);
    EXPECT_FALSE(FindButton("OpenEggs"));
    Store("FIRST_EGG_COLLECTED", 1);
    Launch();
    EXPECT_TRUE(Hud().handTutorial->IsActiveInScene());
    Tap("OpenEggs");
    // The second launch shows that both the egg and the visit were saved: the button is still
    // there, but the hand is not.
    KillAndRelaunch();
    EXPECT_TRUE(FindButton("OpenEggs"));
    EXPECT_FALSE(Hud().handTutorial->IsActive());
}

TEST_F(HudTest, TheCrossPromotionShowsOnceALevelUntilThePlayerSteers) {
    LaunchAtLevel(1);
    Seconds(1);
    EXPECT_TRUE(Hud().crossPromo->IsActive());
    Steer({1, 0});
    Seconds(0.2f);
    EXPECT_FALSE(Hud().crossPromo->IsActive());
    // Showing the window again must not bring the promotion back on the same level.
    UiWindow::Show<InGameScreen>();
    EXPECT_FALSE(Hud().crossPromo->IsActive());
}

TEST_F(HudTest, ANewMessageStartsOver) {
    LaunchAtLevel(1);
    const float showSeconds = Hud().feedbackTween->clip.Seconds();
    for (const char* message : {"First", "Second"}) {
        Hud().TextFeedback(message);
        // Two waits of three quarters add up to more than one showing. With a clip of 2 seconds
        // the second check comes 3 seconds after the first message, when a tween that had not been
        // restarted would have ended.
        Seconds(0.75f * showSeconds);
        EXPECT_EQ(Hud().feedbackText->GetText(), message);
        EXPECT_TRUE(Hud().feedbackTween->IsPlaying());
    }
}

TEST_F(HudTest, TheBoneCounterFollowsTheBellyAndItsCapacity) {
    Store("SnakeBonesQuantity", 3);
    LaunchAtLevel(1);
    const BoneWidget& widget = *World::FindFirst<BoneWidget>();
    const auto expect = [&](int bones, int capacity, Color color) {
        EXPECT_EQ(widget.boneLabel->GetText(), fmt::format("{}/{}", bones, capacity));
        EXPECT_EQ(widget.boneLabel->color, color);
    };
    const int first = TheSnake().Capacity();
    expect(3, first, kWhite);
    // Fills the belly exactly: with a capacity of 10, the 3 stored bones are joined by 7. The
    // label takes its full colour at equality, not beyond it.
    TheSnake().snakeBelly->AddValue(first - 3, 1);
    expect(first, first, widget.maxColor);

    content->capacityUpgrade->UpgradeFree();
    const int second = TheSnake().Capacity();
    // The same bones no longer fill the larger belly, so the label must turn white again without a
    // bone being added or removed.
    expect(first, second, kWhite);
    BoosterManager::Instance().CapacityBoost.ActivateBooster();
    TheSnake().snakeBelly->RemoveLast();
    // One reading covers two changes: the booster doubles the upgraded capacity, and one bone has
    // gone.
    expect(first - 1, 2 * second, kWhite);
}

TEST_F(HudTest, ABossTakesThePlaceOfItsLevelsNumber) {
    LaunchAtLevel(3);
    Ref<ProgressBarWidget> bar = Hud().progressBar;
    EXPECT_TRUE(bar->BossWidget->IsActive() && bar->PreviousLevelWidget->IsActive());
    EXPECT_FALSE(bar->LevelWidget->IsActive());
    // On the boss's own level its widget stands where the level's number would be. One level later
    // it has moved to the place of the previous level, and on the next it is gone.
    EXPECT_EQ(bar->BossWidget->Position(), bar->LevelWidget->Position());

    LaunchAtLevel(4);
    // Fetched again after each launch, since the earlier reference belongs to the screen of the
    // game before.
    bar = Hud().progressBar;
    EXPECT_FALSE(bar->LevelWidget->IsActive() || bar->PreviousLevelWidget->IsActive());
    EXPECT_EQ(bar->BossWidget->Position(), bar->PreviousLevelWidget->Position());

    LaunchAtLevel(5);
    bar = Hud().progressBar;
    EXPECT_FALSE(bar->BossWidget->IsActive());
    EXPECT_EQ(bar->levelText->GetText(), "5");
    EXPECT_EQ(bar->nextLevelText->GetText(), "6");
}

TEST_F(HudTest, AnEventsMarkerLightsUpWithItsEvent) {
    LaunchAtLevel(2);
    const ProgressBarWidget& bar = *Hud().progressBar;
    const LevelEventWidget& marker = *bar.levelEventWidgets.front();
    const float share = TheLevel().levelEvents.at(0)->percentage;
    EXPECT_TRUE(marker.iconOff->Owner().IsActiveInScene());
    EXPECT_FALSE(bar.levelEventWidgets.back()->Owner().IsActive());
    // The marker's place is the event's share of 300 units, so a share of 0.5 would put it at 150.
    EXPECT_FLOAT_EQ(marker.Owner().LocalPosition().x, share * 300);

    while (TheLevel().enemyLevelSetup->GetRatio() < share) TheLevel().enemyLevelSetup->IncreaseAte();
    // The loop before this stops at the first ratio that reaches the event's share, which is why
    // the bar's fill can be compared with that share at the end.
    TheLevel().CheckLevelEvent();
    EXPECT_TRUE(Until([&] { return marker.iconOn->Owner().IsActive(); }));
    EXPECT_NEAR(bar.levelProgress->fillAmount, share, 0.1f);
}

TEST_F(HudTest, TheProgressBarStaysAwayDuringACrossingAndComesBack) {
    LaunchAtLevel(2);
    const CanvasGroup& bar = *Hud().progressBar->Owner().Get<CanvasGroup>();
    TheSetup().ActivateNextLevelObject();
    Seconds(1);
    // Opening the way out is not yet a crossing, so the bar must still be fully visible after a
    // second.
    EXPECT_EQ(bar.alpha, 1);
    LevelLoaderAsync::Require().NextLevel();
    Seconds(1);
    EXPECT_EQ(bar.alpha, 0);
    ASSERT_TRUE(Until([&] { return bar.alpha == 1; }));
    EXPECT_EQ(Hud().progressBar->nextLevelText->GetText(), "4");
}

// A store on a disk that can be filled up.
struct FillingStore : MemoryStore {
    void Commit(const Table& all, bool wipeFirst, Changes changes) override {
        // Thrown before the base class is called, so a failed commit leaves the table as it was.
        if (full) throw Error("The disk is full");
        MemoryStore::Commit(all, wipeFirst, changes);
    }
    bool HasSpareCopy() const override { return spare; }

    bool full = false;
    bool spare = true;
};

TEST_F(HudTest, ANoticeStaysInSightForAsLongAsProgressIsNotBeingSaved) {
    const auto disk = std::make_shared<FillingStore>();
    // The game saves through this store while the test keeps its own pointer to it, and so can
    // fill and empty the disk during play.
    store = disk;
    LaunchAtLevel(1);
    const auto shown = [] { return World::FindAll<SaveNotice>().front()->notice->IsActiveInScene(); };
    EXPECT_FALSE(shown());
    disk->full = true;
    Prefs::SetInt("COINS", 10);
    Seconds(0.5f);
    EXPECT_TRUE(shown());
    // It does not flicker while the writes are tried again.
    for (int frame = 0; frame < 200; ++frame, Frames(1)) ASSERT_TRUE(shown()) << frame;
    disk->full = false;
    EXPECT_TRUE(Until([&] { return !shown(); }, 3));
    // The value was set once, while the disk was full, so it can only have arrived through a
    // repeated write.
    EXPECT_EQ(disk->table.at("COINS"), PrefStore::Value(10));

    // A save without a spare copy is said to be one, for as long as it lasts; not saving matters more.
    const auto says = [] { return World::FindAll<SaveNotice>().front()->label->GetText(); };
    disk->spare = false;
    Frames(1);
    EXPECT_TRUE(shown());
    EXPECT_EQ(says(), "No spare copy of the save");
    disk->full = true;
    Prefs::SetInt("COINS", 11);
    Frames(2);
    EXPECT_EQ(says(), "Progress is not being saved");
    disk->full = false;
    disk->spare = true;
    EXPECT_TRUE(Until([&] { return !shown(); }, 3));
}

}  // namespace
}  // namespace coil
