/*
 * Plays chests through the running game: a test launches or boots it, adds chests through the
 * ChestManager, overwrites their remaining time instead of waiting, and then taps the widgets and
 * popups as a player would. The outcome is read from coins, stored preferences and open popups.
 * The fixture looks the manager up again on each call, because a boot or relaunch in the middle of
 * a test would leave a kept reference pointing into the old world.
 */
#include <climits>

#include "economy/EconomyTest.h"
#include "economy/boosters/BoosterManager.h"
#include "economy/chests/ChestAreaUI.h"
#include "economy/chests/ChestManager.h"
#include "economy/rewards/RewardResultPopup.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphics.h"

namespace coil {
namespace {

using enum ChestReward::RewardType;

class ChestsTest : public EconomyTest {
protected:
    static ChestManager& Manager() { return *World::FindFirst<ChestManager>(); }
    static auto& Chests() { return Manager().chestInventory.chests; }

    static void AcquireReadyChests(int count) {
        for (int i = 0; i < count; ++i) {
            Manager().AcquireChest();
            // Relies on AcquireChest appending, so that back() is the chest just added; zero
            // remaining time makes it ready.
            Chests().back()->time = 0;
        }
    }
};

TEST_F(ChestsTest, AChestSurvivesAKillAndCountsTheTimeAwayButNeverBackwards) {
    setup.device = DeviceKind::Android;
    Launch();
    Manager().AcquireChest();
    Frames(1);
    now += 100;
    Boot();
    ASSERT_EQ(Chests().size(), 1u);
    // Of the 120 seconds the chest starts with, the 100 spent away are taken off.
    EXPECT_EQ(Chests()[0]->time, 20);

    now -= 1000;
    Boot();
    // The clock now stands 900 seconds before the chest was acquired. The chest reads 120, not
    // 1020, so a negative absence adds no waiting time.
    EXPECT_EQ(Chests()[0]->time, 120);
}

TEST_F(ChestsTest, AnOpenedChestStaysGoneAndTheRewardsGoOnInTurn) {
    // An index far below zero must be brought into range before it picks a reward.
    Store("CURRENT_REWARD_INDEX", INT_MIN);
    LaunchAtLevel(2);
    AcquireReadyChests(5);
    EXPECT_EQ(World::FindAll<ChestWidgetUI>().size(), 3u);
    Tap("Chest1");
    Tap("RewardCollect");
    EXPECT_EQ(CoinsOnceLanded(), Manager().data->GetQuantity(2));

    KillAndRelaunch();
    EXPECT_EQ(Chests().size(), 4u);
    Manager().chestRewards = {{EGG, 1}, {EGG, 2}, {EGG, 3}};
    // GetCurrentReward moves the index on at each call, so asking three times for the same chest
    // walks the list. One chest was opened before the kill, hence the start at the second entry:
    // 2, 3, then round to 1.
    for (const int eggs : {2, 3, 1}) EXPECT_EQ(Manager().GetCurrentReward(Chests()[0]).amount, eggs);
    EXPECT_EQ(World::FindAll<ChestWidgetUI>().size(), 1u);
}

TEST_F(ChestsTest, ChestsOpenedTogetherEachPayTheirOwnReward) {
    LaunchAtLevel(2);
    Manager().chestRewards = {{EGG, 3}, {INCREASE_LENGTH, 10}, {CAPACITY_BOOST}};
    AcquireReadyChests(3);
    // No frame runs between these calls, so three rewards wait at once. Each must keep its own
    // text and amount until its popup has its turn.
    for (int i = 0; i < 3; ++i) World::FindFirst<ChestWidgetUI>()->OpenChest();
    for (const char* text : {"3 EGGS", "10% 长度", ""}) {
        Seconds(0.5f);
        EXPECT_EQ(RewardResultPopup::instance->descriptionLabel->GetText(), text);
        Tap("RewardCollect");
    }
    EXPECT_EQ(Prefs::GetInt("eggInventory"), 3);
    // Ten percent on top of a multiplier of 1.
    EXPECT_FLOAT_EQ(Prefs::GetFloat("LENGTH_REWARD"), 1.1f);
    EXPECT_TRUE(BoosterManager::Instance().CapacityBoost.IsOn());
    Seconds(0.5f);
    EXPECT_FALSE(AnyPopupIsOpen());
}

TEST_F(ChestsTest, AVideoOpensAChestEarly) {
    LaunchAtLevel(2);
    Manager().AcquireChest();
    Tap("Chest1");
    // Closing the offer must not use up the chest; the next tap makes the offer again.
    Tap("ChestClose");
    Tap("Chest1");
    TakeVideo("ChestVideo");
    Tap("RewardCollect");
    EXPECT_TRUE(Chests().empty());
    EXPECT_GT(CoinsOnceLanded(), 0);
}

TEST_F(ChestsTest, TapsThatPileUpMakeOneOffer) {
    LaunchAtLevel(2);
    Manager().AcquireChest();
    // Calls the widget directly, since an open popup would block real taps. If each call queued an
    // offer, one would still be open after the single collect below.
    for (int i = 0; i < 3; ++i) World::FindFirst<ChestWidgetUI>()->OpenChest();
    TakeVideo("ChestVideo");
    Tap("RewardCollect");
    Seconds(0.5f);
    EXPECT_FALSE(AnyPopupIsOpen());
}

TEST_F(ChestsTest, AChestThatComesReadyEndsItsOfferAndStillPaysOnce) {
    LaunchAtLevel(2);
    Manager().AcquireChest();
    Tap("Chest1");
    Tap("ChestVideo");
    // The chest comes ready while its video is already requested, so the offer closes first and
    // the video ends afterwards. An index of 1 at the end shows that just one reward was drawn.
    Chests()[0]->time = 1;
    Seconds(1.5f);
    EXPECT_FALSE(AnyPopupIsOpen());
    WatchVideo();
    World::FindFirst<ChestWidgetUI>()->OpenChest();
    Tap("RewardCollect");
    Seconds(1);
    EXPECT_FALSE(AnyPopupIsOpen());
    EXPECT_EQ(Prefs::GetInt("CURRENT_REWARD_INDEX"), 1);
}

// The tile stays where it is, but what a tap on it does has changed.
TEST_F(ChestsTest, AChestThatTurnsReadyTakesNoTapUntilItHasSettled) {
    LaunchAtLevel(2);
    Manager().AcquireChest();
    Seconds(1);
    const ChestWidgetUI& widget = *World::FindFirst<ChestWidgetUI>();
    const Vec2 chest = Canvas::ScreenPointOf(widget.Owner());
    Chests()[0]->time = 0;
    // The first tap has to follow at once, within the short time in which the newly ready tile
    // ignores presses. By 0.3 seconds later the same tap opens the chest. Neither tap may fall
    // through and steer the snake.
    ASSERT_TRUE(Until([&] { return widget.readyChest->IsActive(); }, 2));
    EXPECT_FALSE(TapSteers(chest));
    EXPECT_FALSE(AnyPopupIsOpen()) << "a tap aimed at the chest on its way";
    Seconds(0.3f);
    EXPECT_FALSE(TapSteers(chest));
    EXPECT_TRUE(Until(AnyPopupIsOpen, 1));
}

TEST_F(ChestsTest, ARecordThatCannotBeReadIsSetAside) {
    // Cut-off text, a wrong outer type, a wrong element type, and a number that parses as JSON but
    // is refused for its size.
    for (const char* record : {"{", "[]", R"({"chests":[7]})", R"({"chests":[{"time":1e99}]})"}) {
        Store("ChestInventory", record);
        Boot();
        EXPECT_TRUE(Chests().empty()) << record;
        EXPECT_EQ(Prefs::GetString("ChestInventory.unreadable"), record);
    }
}

TEST_F(ChestsTest, ARecordWithoutAGoodDateKeepsItsChests) {
    // No date, a date of the wrong type, and one with month 13. Each fragment brings its own
    // comma, so the record stays valid JSON when there is none.
    for (const char* date : {"", R"(,"lastTimeSaved":3)", R"(,"lastTimeSaved":"2020-13-45T00:00:00")"}) {
        Store("ChestInventory", fmt::format(R"({{"chests":[{{"time":87.5}},{{"time":-5.5}}]{}}})", date));
        Boot();
        ASSERT_EQ(Chests().size(), 2u) << date;
        // Minutes and seconds are cut toward zero: 87.5 gives 1 and 27, -5.5 gives 0 and -5. The
        // times are as stored, so a bad date takes nothing off.
        EXPECT_EQ(Chests()[0]->GetTimeString(), "1:27");
        EXPECT_EQ(Chests()[1]->GetTimeString(), "0:-05");
    }
}

}  // namespace
}  // namespace coil
