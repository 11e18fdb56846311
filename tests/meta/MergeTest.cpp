/*
 * Checks the rules of dropping and merging eggs, how the board shares the screen with the level,
 * and how eggs are got from the inventory and from videos. A test stores a board, launches, acts
 * by pointer or button and compares the eggs place by place. A merge takes time to finish, so
 * tests wait before reading its result, or deliberately cut in while it is pending.
 */
#include "economy/upgrades/UpgradePopup.h"
#include "levels/LevelLoaderAsync.h"
#include "meta/BoardTest.h"
#include "meta/DragController.h"
#include "meta/SingleDragableObject.h"
#include "meta/SpawnController.h"
#include "platform/input/Joystick.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"

namespace coil {
namespace {

using MergeTest = BoardTest;

TEST_F(MergeTest, ADropMovesMergesOrGoesBack) {
    StoreBoard({{0, 1}, {1, 1}, {2, 3}, {9, 12}, {10, 12}});
    LaunchOnBoard();
    const Eggs before = Board();

    Drag(0, 2);
    Drag(9, 10);
    Press(1);
    // Passes over the free place 4 on the way out. The egg must go back to place 1, since the drop
    // counts and not the places crossed before it.
    MoveTo(PointOf(4));
    MoveTo({5, 900});
    Release();
    Seconds(1.5f);
    EXPECT_EQ(Board(), before) << "on another level, on the top level, and off the board";

    // Place 11 is free, so the egg moves there. The two of level 1 then merge into a level 2 on
    // the place that was dropped on.
    Drag(2, 11);
    Drag(0, 1);
    Seconds(1.5f);
    const Eggs after{{1, 2}, {9, 12}, {10, 12}, {11, 3}};
    EXPECT_EQ(Board(), after);
    KillAndRelaunch();
    EXPECT_EQ(Board(), after);
}

TEST_F(MergeTest, AKillInMidDragOrMidMergeLosesNothing) {
    StoreBoard({{0, 2}, {7, 2}});
    LaunchOnBoard();
    Press(0);
    MoveTo(PointOf(7));
    ASSERT_TRUE(The<DragController>().IsDraging());
    KillAndRelaunch();
    EXPECT_EQ(Board(), (Eggs{{0, 2}, {7, 2}}));

    OpenBoard();
    Drag(0, 7);
    // Short enough to land in the middle of the merge. The result must already be stored by then,
    // or the restart would bring back the pair or lose an egg.
    Seconds(0.3f);
    KillAndRelaunch();
    EXPECT_EQ(Board(), (Eggs{{7, 3}}));
    EXPECT_EQ(Prefs::GetInt("bestEgg"), 3);
}

TEST_F(MergeTest, APendingMergeTakesNeitherAPressNorADrop) {
    StoreBoard({{0, 1}, {4, 1}, {8, 1}});
    LaunchOnBoard();
    Drag(0, 4);
    // Both drags meet the unfinished merge on place 4: the first tries to drop a third egg on it,
    // the second to pick it up.
    Drag(8, 4);
    Drag(4, 5);
    Seconds(1.5f);
    EXPECT_EQ(Board(), (Eggs{{4, 2}, {8, 1}}));
}

TEST_F(MergeTest, EggsPlacedInOneFrameFillTheBoardAndNoMore) {
    // The tutorial's second place is taken.
    StoreBoard({{5, 4}});
    // Replaces the 2 that StoreBoard has just written, so the order matters.
    Store("eggsSpawned", 1);
    Store("eggInventory", 14);
    LaunchOnBoard();
    // No frame passes between the calls, so a place must count as taken at once. With 11 places
    // free, 14 eggs leave 3 in the inventory.
    for (int i = 0; i < 14; ++i) MetaGameManager::Current->SpawnEgg();
    EXPECT_EQ(Board().size(), 12);
    EXPECT_EQ(Board().at(5), 4);
    EXPECT_EQ(Inventory(), 3);
}

TEST_F(MergeTest, TheClosedBoardIgnoresThePointerAndGivesTheLevelBack) {
    StoreBoard({{4, 1}});
    Launch();
    const auto lights = World::FindAll<Light>();
    Drag(4, 7);
    EXPECT_EQ(Board(), (Eggs{{4, 1}}));

    OpenBoard();
    EXPECT_FALSE(Joystick::IsRigEnabled());
    EXPECT_FALSE(Camera::Main());
    // Opening a board that is open already must not spoil what closing it gives back, such as the
    // level's lights and camera.
    MetaGameManager::Current->OpenMetaGame();
    Seconds(1);
    CloseBoard();
    EXPECT_EQ(World::FindAll<Light>(), lights);
    EXPECT_TRUE(Joystick::IsRigEnabled());
    EXPECT_TRUE(Camera::Main());
}

TEST_F(MergeTest, TheLevelNeitherCoversTheBoardNorTrapsThePlayerOnIt) {
    Launch();
    UpgradePopup::instance->Show();
    OpenBoard();
    EXPECT_FALSE(UpgradePopup::instance->isOpen);
    CloseBoard();

    // Starts a level change and opens the board right into it. Afterwards the player must be back
    // at a level with a single light.
    LevelLoaderAsync::Require().LoadNextLevel();
    LevelLoaderAsync::Require().NextLevel();
    OpenBoard();
    Seconds(20);
    EXPECT_TRUE(FindButton("OpenEggs"));
    EXPECT_TRUE(Camera::Main());
    EXPECT_EQ(World::FindAll<Light>().size(), 1);
}

TEST_F(MergeTest, VideosGiveEggsAndTheBestEgg) {
    StoreBoard({{0, 12}});
    LaunchOnBoard();
    Tap("SpawnEgg");
    WatchVideo();
    EXPECT_EQ(Inventory(), 5);
    // Leaves one of the five eggs, which the best egg then uses up.
    for (int i = 0; i < 4; ++i) Tap("SpawnEgg");

    ASSERT_TRUE(Until([&] { return static_cast<bool>(FindButton("BestEgg")); }, 30));
    Tap("BestEgg");
    WatchVideo();
    EXPECT_EQ(std::ranges::count(Board(), 11, &Eggs::value_type::second), 1) << "one below the top level";
    EXPECT_EQ(Inventory(), 0);
    Tap("SpawnEgg");
    EXPECT_TRUE(ThePublisher().IsVideoPlaying()) << "the button knows that the last egg is gone";
}

TEST_F(MergeTest, StoredGarbageIsBroughtIntoRange) {
    StoreBoard({{0, INT_MAX}, {1, -4}, {2, 1}, {3, 1}});
    // Comes after StoreBoard, which sets eggsSpawned to 2 and would undo the garbage in that key.
    for (const char* key : {"eggInventory", "eggsSpawned", "bestEgg"}) Store(key, INT_MIN);
    for (const char* key : {"level", "levelUpPrize", "eggsMerged1"}) Store(key, INT_MAX);
    Store("expAmount", 1e38f);
    Store("exitTime", "2024 13 99999999999 x");
    LaunchOnBoard();
    Drag(2, 3);
    Seconds(3);
    EXPECT_EQ(Board(), (Eggs{{0, 12}, {3, 2}}));
    EXPECT_EQ(Prefs::GetInt("levelUpPrize"), 17);
}

TEST(IncomeLabelTest, ShortensLargeSums) {
    const std::pair<int, const char*> cases[] = {
        {999, "+999$"}, {2000, "+2K$"}, {2500, "+2.5K$"}, {1250, "+1.2K$"}, {3'000'000, "+3M$"}};
    // Below a thousand the sum stays as it is. Above that there is at most one decimal, dropped
    // when it is zero, and 1250 comes out as 1.2 and not 1.3.
    for (const auto& [money, label] : cases) EXPECT_EQ(SingleDragableObject::IncomeLabel(money), label);
}

}  // namespace
}  // namespace coil
