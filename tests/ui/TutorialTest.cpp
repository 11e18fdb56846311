/*
 * Plays the tutorial from the first loop to the first upgrade, then again with restarts, odd saved
 * values and later levels. The tests push the lesson forward by killing creatures, moving the
 * snake and changing the coins, and wait with Reaches for the state that should follow. Each step
 * depends on the one before it: both groups, the next level, the drop-off, the money, the
 * purchase. The last test checks the guide arrow, which works apart from the lessons.
 */
#include "crowd/Eatable.h"
#include "economy/coins/CoinManager.h"
#include "levels/DeliverTrigger.h"
#include "levels/EnemyLevelSetup.h"
#include "levels/LevelLoaderAsync.h"
#include "levels/LevelStructure.h"
#include "levels/Money.h"
#include "levels/MoneyMachine.h"
#include "levels/UpgradeTrigger.h"
#include "platform/ui/Graphics.h"
#include "support/FieldTest.h"
#include "ui/feedback/TutorialMovement.h"
#include "ui/screens/InGameScreen.h"
#include "ui/tutorial/DisableTutorialCircle.h"
#include "ui/tutorial/SnakeArrow.h"
#include "ui/tutorial/Tutorial.h"

namespace coil {
namespace {

using State = Tutorial::TutorialState;

class TutorialTest : public FieldTest {
protected:
    // Fetched on each call, because a restart or a new level may bring another tutorial object.
    Tutorial& Lesson() const { return Tutorial::Require(); }
    const std::string& Hint() const { return InGameScreen::instance->tutorialText->GetText(); }

    // Also lets the new state run for a frame.
    bool Reaches(State state) {
        // The result is taken before the extra frames, so a state that moves on at once still
        // counts as reached.
        const bool reached = Until([&] { return Lesson().currentState == state; });
        Frames(2);
        return reached;
    }

    // Kills the first creatures of a group. The list is taken before the first death, so that
    // deaths cannot shift the indices, and at() throws if the group holds fewer than asked for.
    // Calls add up, 4 and then 2 making 6, provided the dead have left the group.
    void Eat(Object& group, int count) {
        const auto creatures = group.AllInChildren<Eatable>();
        for (int i = 0; i < count; ++i) creatures.at(i)->Die();
    }

    // Launches a new game and loops both groups, which opens the way out.
    [[nodiscard]] bool LoopsBothGroups() {
        // The steps are reported by return value because GoogleTest's ASSERT macros need a
        // function that returns void; callers wrap the call in ASSERT_TRUE.
        Launch();
        Eat(*Lesson().TutorialEnemies1, 6);
        if (!Reaches(State::CollectBonesPart2)) return false;
        Eat(*Lesson().TutorialEnemies2, 2);
        return Reaches(State::NextLevel);
    }

    // True for an active arrow whose forward direction lies within about 8 degrees of the target,
    // as the cosine of that angle is 0.99. Height counts too, since the vectors are not flattened.
    static bool PointsAt(const Object& arrow, const Object& target) {
        return arrow.IsActive() &&
               glm::dot(arrow.Forward(), Unit(target.Position() - arrow.Position())) > 0.99f;
    }
};

TEST_F(TutorialTest, LeadsANewPlayerFromTheFirstLoopToTheFirstUpgrade) {
    Launch();
    ASSERT_TRUE(Reaches(State::CollectBones));
    EXPECT_EQ(Hint(), "圈住敌人");
    EXPECT_TRUE(PointsAt(*Lesson().arrow, *Lesson().TutorialEnemies1));
    Eat(*Lesson().TutorialEnemies1, 4);
    Frames(3);
    // Four of the six are not enough to bring out the second group.
    EXPECT_FALSE(Lesson().TutorialEnemies2->IsActive());

    Eat(*Lesson().TutorialEnemies1, 2);
    ASSERT_TRUE(Reaches(State::CollectBonesPart2));
    EXPECT_EQ(World::FindAll<DisableTutorialCircle>().size(), 1u);
    Eat(*Lesson().TutorialEnemies2, 2);
    ASSERT_TRUE(Reaches(State::NextLevel));

    LevelLoaderAsync::Require().NextLevel();
    ASSERT_TRUE(Reaches(State::Deliver));
    // The drop-off must be the one on the level just entered, not something left from the first.
    EXPECT_EQ(Lesson().DeliverArea.Get(), &TheLevel().deliver->Owner());
    PutSnakeAt(Lesson().DeliverArea->Position());
    ASSERT_TRUE(Reaches(State::GrabMoney));
    EXPECT_EQ(Hint(), "收集货币");

    // Coins are given and taken directly, so this test needs neither the bills nor the upgrade
    // button. The 15 spent below are what ends the lesson.
    CoinManager::Instance().EarnCoins(15);
    ASSERT_TRUE(Reaches(State::Upgrade));
    EXPECT_TRUE(PointsAt(*Lesson().arrow, TheLevel().upgrade->Owner()));
    CoinManager::Instance().SpendCoins(15);
    ASSERT_TRUE(Reaches(State::Finish));
    EXPECT_FALSE(Lesson().arrow->IsActive());
    EXPECT_EQ(Prefs::GetInt("TUTORIAL"), 8);
    // One report for each state passed, from CollectBones to Finish.
    EXPECT_EQ(Reports("Tutorial:"), 7);
}

TEST_F(TutorialTest, AHandShowsABeginnerHowToSteerUntilTheyDo) {
    const auto handShows = [] { return static_cast<bool>(World::FindFirst<TutorialMovement>()); };
    Launch();
    // A tap without a drag is not steering, so the hand must still appear.
    TapAt(Screen::Size() / 2.0f);
    Seconds(5);
    EXPECT_TRUE(handShows());
    Steer({0, 1});
    Seconds(1);
    LetGo();
    LevelLoaderAsync::Require().LoadNextLevel();
    Seconds(1);
    EXPECT_FALSE(handShows());

    LaunchAtLevel(1);
    EXPECT_FALSE(handShows());
}

TEST_F(TutorialTest, FollowingTheCircleCatchesTheGroupHoweverLongThePlayerHesitates) {
    Launch();
    PutSnakeAt(Lesson().TutorialEnemies1->Position() + kRight * 2.6f);
    Seconds(20);
    // Starts on the circle's edge, at the same 2.6 from the centre that it then steers round.
    // Going 380 instead of 360 degrees makes the path overlap itself and close the loop.
    SteerRound(2.6f, 380);
    EXPECT_EQ(Bones(), 6);
}

TEST_F(TutorialTest, TheWayOutIsStillOpenAfterARestart) {
    ASSERT_TRUE(LoopsBothGroups());
    KillAndRelaunch();
    EXPECT_TRUE(TheLevel().enemyLevelSetup->nextLevelPrefab->IsActive());
}

TEST_F(TutorialTest, AGameStoppedOnTheWayOutOfTheFirstLevelFinishesTheTutorialInTheNext) {
    ASSERT_TRUE(LoopsBothGroups());
    LevelLoaderAsync::Require().NextLevel();
    // Stops the game one frame after the crossing was asked for; the new level must already be
    // saved by then.
    Frames(1);
    KillAndRelaunch();

    ASSERT_EQ(LevelLoaderAsync::Require().Level(), 1);
    ASSERT_TRUE(Reaches(State::Deliver));
    // Six from the first group and two from the second, kept through the restart.
    EXPECT_EQ(Bones(), 8);
    EXPECT_TRUE(PointsAt(*Lesson().arrow, TheLevel().deliver->Owner()));
    PutSnakeAt(Lesson().DeliverArea->Position());
    ASSERT_TRUE(Reaches(State::GrabMoney));
    EXPECT_EQ(Hint(), "收集货币");
    CoinManager::Instance().EarnCoins(15);
    ASSERT_TRUE(Reaches(State::Upgrade));
    CoinManager::Instance().SpendCoins(15);
    ASSERT_TRUE(Reaches(State::Finish));
    EXPECT_EQ(Prefs::GetInt("TUTORIAL"), 8);
    // Counted over both runs: the restart must neither skip a state nor report one twice.
    EXPECT_EQ(Reports("Tutorial:"), 7);
    EXPECT_EQ(Reports("Tutorial:Finish"), 1);

    // Nor does it come back once it is over.
    LevelLoaderAsync::Require().LoadNextLevel();
    Seconds(1);
    KillAndRelaunch();
    EXPECT_EQ(World::FindAll<Tutorial>().size(), 0u);
}

// Whatever the save holds, a player on a later level who unloads, picks up the bills and buys an upgrade
// has the tutorial behind them for good: no lesson is left, the screen offers what it held back, and the
// tutorial has finished once at most.
TEST_F(TutorialTest, ALaterLevelLeavesTheTutorialFinishedOnceWhateverIsStored) {
    int finishedBefore = 0;
    for (int stored = 0; stored <= 8; ++stored) {
        SCOPED_TRACE(stored);
        // A fresh store for each round, so that nothing saved by the last one helps this one
        // along.
        store = std::make_shared<MemoryStore>();
        Store("TUTORIAL", stored);
        LaunchAtLevel(1);
        // Just enough for the first upgrade.
        Belly().AddValue(8, 16);
        PutSnakeAt(TheLevel().deliver->Owner().Position());
        ASSERT_TRUE(Until([&] { return Bones() == 0; }, 5));
        Seconds(4);
        for (const auto& pile : TheLevel().deliver->moneyMachine->moneyPile) {
            PutSnakeAt(pile->Owner().Position());
            Seconds(0.1f);
        }
        PutSnakeAt(TheLevel().upgrade->Owner().Position());
        Tap("UpgradeSpeed");
        Frames(2);

        const auto expectOver = [&](const char* when) {
            EXPECT_TRUE(InGameScreen::instance->SkinsButton->IsActive()) << when;
            EXPECT_EQ(Hint(), "") << when;
            // This also holds when there is no tutorial at all, which is as good an ending as a
            // finished one.
            EXPECT_TRUE(std::ranges::all_of(World::FindAll<Tutorial>(), [](Ref<Tutorial> tutorial) {
                return tutorial->TutoFinished();
            })) << when;
            // Reports keep adding up over the rounds, so only the growth counts. Both checks of a
            // round use the same starting number, which allows one finish for the two games
            // together.
            EXPECT_LE(Reports("Tutorial:Finish") - finishedBefore, 1) << when;
        };
        expectOver("at once");
        LevelLoaderAsync::Require().LoadNextLevel();
        Seconds(1);
        KillAndRelaunch();
        Frames(2);
        expectOver("in the next game");
        finishedBefore = Reports("Tutorial:Finish");
    }
}

TEST_F(TutorialTest, TheFirstLevelCanBeCompletedWhateverIsStored) {
    // Covers values below and above the range of states, states in the middle of the lessons, and
    // a new game that already has coins. The first pair is spelled out because the bare braces
    // after it have no type to deduce from.
    for (const auto& [state, coins] : {std::pair{-3, 0}, {1, 0}, {0, 500}, {5, 0}, {99, 0}}) {
        SCOPED_TRACE(state);
        store = std::make_shared<MemoryStore>();
        Store("TUTORIAL", state);
        Store("COINS", coins);
        Launch();
        Eat(*Lesson().TutorialEnemies1, 6);
        EXPECT_TRUE(Until([&] { return Lesson().TutorialEnemies2->IsActive(); }));
    }
}

TEST_F(TutorialTest, TheGuideArrowShowsTheDropOffAndEarlyUpgrades) {
    LaunchOnField();
    const Object& arrow = *World::FindFirst<SnakeArrow>()->arrow;
    CoinManager::Instance().EarnCoins(15);
    Frames(1);
    // Having the coins is not enough: the arrow waits until the snake is on a safe spot.
    EXPECT_FALSE(arrow.IsActive());

    TheSnake().isOnSafeSpot = true;
    Frames(1);
    EXPECT_TRUE(PointsAt(arrow, TheLevel().upgrade->Owner()));

    Belly().AddValue(15, 15);
    const Object& dropOff = TheLevel().deliver->Owner();
    for (const float headScales : {5.2f, 4.8f}) {
        // Tries both sides of a limit of 5 head scales: at 5.2 the arrow must point to the
        // drop-off, at 4.8 it must not. Measuring in head scales keeps the limit in step with the
        // snake's size.
        PutSnakeAt(dropOff.Position() + kForward * headScales * TheSnake().HeadScale());
        Frames(1);
        EXPECT_EQ(PointsAt(arrow, dropOff), headScales > 5);
    }
}

}  // namespace

}  // namespace coil
