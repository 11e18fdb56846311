/*
 * Checks the upgrade panel and the tables behind it: a row sells the next level for coins, or for
 * a video when coins are short. Levels and daily video counts are put into the store before the
 * panel is opened, because opening it launches the game and reads them. Levels count from zero and
 * index the rows of the table, while the panel shows them from one.
 */
#include <climits>

#include "economy/EconomyTest.h"
#include "economy/upgrades/UpgradeConfigData.h"
#include "economy/upgrades/UpgradePopup.h"
#include "economy/upgrades/UpgradePopupEntry.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Graphics.h"

namespace coil {
namespace {

class UpgradesTest : public EconomyTest {
protected:
    void OpenPanel() {
        LaunchAtLevel(2);
        Panel().Show();
        // It slides in, and then its buttons settle.
        Seconds(0.5f + Button::kSettleSeconds);
    }

    static UpgradePopup& Panel() { return *UpgradePopup::instance; }
    static UpgradePopupEntry& SpeedRow() { return *Panel().entries[0]; }
    UpgradeConfigData& Speed() { return *content->speedUpgrade; }
    // The level at which nothing is left to sell.
    static int LastRow(const UpgradeConfigData& option) {
        return static_cast<int>(option.upgrade.size()) - 1;
    }
};

TEST_F(UpgradesTest, ARowBuysTheNextLevelAndMovesOn) {
    // Exactly the prices of the first two levels, so both taps buy with coins.
    Store("COINS", 15 + 36);
    OpenPanel();
    EXPECT_EQ(SpeedRow().level->GetText(), "等级1");
    Tap("UpgradeSpeed");
    Tap("UpgradeSpeed");
    EXPECT_EQ(Coins(), 0);
    EXPECT_EQ(SpeedRow().level->GetText(), "等级3");
    EXPECT_EQ(SpeedRow().value->GetText(), "93");
    EXPECT_EQ(Reports("Upgrade:Speed:0"), 1);
    EXPECT_EQ(Reports("Upgrade:Speed:2"), 0);

    // With no coins left this must buy nothing; the level is still 2 after the relaunch.
    Speed().Upgrade();
    KillAndRelaunch();
    EXPECT_EQ(Speed().GetLevel(), 2);
}

TEST_F(UpgradesTest, AVideoUpgradesOnceARunAndThreeTimesADay) {
    // Each pass launches the game again and so starts a new run, which brings the video back. The
    // limit belongs to the row: length keeps its button while speed has lost its own.
    for (int run = 1; run <= 3; ++run) {
        OpenPanel();
        TakeVideo("UpgradeSpeed");
        EXPECT_EQ(Speed().GetLevel(), run);
        EXPECT_FALSE(FindButton("UpgradeSpeed"));
        EXPECT_TRUE(FindButton("UpgradeLength"));
    }
    EXPECT_EQ(Reports("Upgrade:Speed:3"), 1);
    // A fourth run on the same day offers no video.
    OpenPanel();
    EXPECT_FALSE(FindButton("UpgradeSpeed"));

    now += 24 * 3600;
    Panel().UpdateValues();
    // The button has to settle after it returns before it can be found.
    EXPECT_TRUE(Until([this] { return static_cast<bool>(FindButton("UpgradeSpeed")); },
                      Button::kSettleSeconds + 0.1f));
}

TEST_F(UpgradesTest, ARowWhoseVideoFailsTakesTheCoinsThatHaveComeInSince) {
    publisherSettings.hasVideos = false;
    OpenPanel();
    // Sets the balance behind the panel's back while the row still offers a video. The first tap
    // asks for that video and fails; the second finds the coins and buys.
    Wallet().coinCurrency.Set(Speed().GetPrice());
    Tap("UpgradeSpeed");
    EXPECT_EQ(Speed().GetLevel(), 0);
    Tap("UpgradeSpeed");
    EXPECT_EQ(Speed().GetLevel(), 1);
}

TEST_F(UpgradesTest, AtTheLastLevelTheRowGoesAndNothingIsSold) {
    // The table must be loaded before its last row can be read. The stored level is then picked up
    // by the launch in OpenPanel.
    Boot();
    const int lastRow = LastRow(Speed());
    Store("SPEED_Speed", lastRow - 1);
    Store("COINS", Speed().upgrade.back().price);
    OpenPanel();
    Tap("UpgradeSpeed");
    EXPECT_FALSE(SpeedRow().Owner().IsActive());
    const int coins = Coins();
    Speed().Upgrade();
    EXPECT_EQ(Coins(), coins);
    EXPECT_EQ(Speed().GetLevel(), lastRow);

    // A free upgrade is not stopped by the end of the table. The level goes one past the last row,
    // so the price has to become -1 and the value has to stay that of the last row.
    Speed().UpgradeFree();
    EXPECT_EQ(Speed().GetLevel(), lastRow + 1);
    EXPECT_EQ(Speed().GetPrice(), -1);
    EXPECT_EQ(Speed().GetValue(), Speed().upgrade.back().value);
}

TEST_F(UpgradesTest, StoredLevelsAndCountsAreBroughtIntoRange) {
    Store("SPEED_Speed", -4);
    Store("SPEED_7", INT_MIN);
    Store("CAPACITY_Capacity", INT_MAX);
    OpenPanel();
    TakeVideo("UpgradeSpeed");
    // The stored -4 counts as 0, so one video leads to 1. The count of videos starts from 0 in the
    // same way.
    EXPECT_EQ(Speed().GetLevel(), 1);
    EXPECT_EQ(Prefs::GetInt("SPEED_7"), 1);
    const UpgradeConfigData& capacity = *content->capacityUpgrade;
    EXPECT_EQ(capacity.GetLevel(), LastRow(capacity));
    // From a level already at the end, one more must still read the last value and not run past
    // the table.
    content->capacityUpgrade->UpgradeFree();
    EXPECT_EQ(capacity.GetValue(), capacity.upgrade.back().value);
}

TEST_F(UpgradesTest, SteeringClosesThePanelWhichTakesNoPressesAsItLeaves) {
    OpenPanel();
    EXPECT_TRUE(FindButton("UpgradeSpeed"));
    Steer({0, 1});
    // The panel counts as closed as soon as it starts to leave, so its buttons are refused while
    // they are still sliding out.
    ASSERT_TRUE(Until([] { return !Panel().isOpen; }, 0.1f));
    EXPECT_FALSE(FindButton("UpgradeSpeed"));
}

}  // namespace
}  // namespace coil
