/*
 * Checks how the wallet credits, spends and limits coins, and how the flying sprites delay part of
 * a payment. Coins that fly are added when they land, so Coins() straight after a call shows what
 * was credited at once, while CoinsOnceLanded() waits for the rest. The last test needs no game
 * and reads a cash table directly.
 */
#include <climits>

#include "economy/EconomyTest.h"
#include "economy/coins/CoinFeedback.h"
#include "economy/coins/CoinWidget.h"
#include "economy/rewards/RVButtons.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphics.h"

namespace coil {
namespace {

class CoinsTest : public EconomyTest {
protected:
    static CoinWidget& Counter() { return *CoinFeedback::Require().coinWidget; }
};

TEST_F(CoinsTest, EarningCountsInTheWorldOnlyAndSpendingNeverOverdraws) {
    Store("CoinsEarnedInArea", 10);
    Store("CoinsEarnedInWorld", 20);
    Launch();
    Wallet().EarnCoins(5);
    Wallet().EarnCoinsFromMeta(24);
    // The balance is 5 + 24 = 29, so spending 30 is refused whole. The 24 from the meta side stay
    // out of both earned counters, which grow by 5.
    Wallet().SpendCoins(30);
    EXPECT_EQ(Counter().coinText->GetText(), "29");
    Wallet().SpendCoins(29);
    EXPECT_EQ(Counter().coinText->GetText(), "0");
    EXPECT_EQ(Prefs::GetInt("CoinsEarnedInArea"), 15);
    EXPECT_EQ(Prefs::GetInt("CoinsEarnedInWorld"), 25);
}

TEST_F(CoinsTest, TheBalanceStaysBetweenZeroAndTheLargestNumber) {
    Store("COINS", INT_MIN);
    Store("CoinsEarnedInArea", INT_MAX);
    Launch();
    EXPECT_EQ(Coins(), 0);
    // Two payments of the largest int would overflow a plain sum, and the area counter is already
    // full; the balance must stop at INT_MAX.
    Wallet().EarnCoinFromPosition(INT_MAX, {}, false);
    Wallet().EarnCoinFromPositionFromMeta(INT_MAX, {}, false);
    EXPECT_EQ(CoinsOnceLanded(), INT_MAX);
}

TEST_F(CoinsTest, WhatCannotFlyIsCreditedAtOnceAndTheRestOnLanding) {
    Launch();
    const int sprites = CoinFeedback::Require().quantity;
    Wallet().EarnCoinFromPosition(-5, {}, false);
    Wallet().EarnCoinFromSnake(120);
    // The negative amount adds nothing. Of the 120, 50 fly and 70 are credited at once.
    EXPECT_EQ(Coins(), 70);
    Wallet().EarnCoinFromSnake(50);
    // The sprites still free carry what they can of the second 50 and the remainder is credited at
    // once, so exactly one coin per sprite is in the air.
    EXPECT_EQ(Coins(), 170 - sprites);
    EXPECT_EQ(CoinsOnceLanded(), 170);
    EXPECT_EQ(Prefs::GetInt("CoinsEarnedInWorld"), sprites);

    Wallet().EarnCoinFromPositionFromMeta(sprites + 20, {}, false);
    EXPECT_EQ(Coins(), 190);
    EXPECT_EQ(CoinsOnceLanded(), 190 + sprites);
    EXPECT_EQ(Counter().coinText->GetText(), std::to_string(Coins()));
}

TEST_F(CoinsTest, CoinsLandOnTheCounterOfAnyScreen) {
    setup.screenSize = {1536, 2048};
    Launch();
    Wallet().EarnCoinFromSnake(1);
    // The coin is credited as it lands, so its sprite now stands at the end of its flight.
    ASSERT_TRUE(Until([] { return Coins() == 1; }));
    const Vec2 landed = Canvas::ScreenPointOf(*CoinFeedback::Require().entries[0]);
    EXPECT_LT(Distance(landed, Canvas::ScreenPointOf(*Counter().Owner().Children()[0])), 10);
}

TEST_F(CoinsTest, AnUpgradeVideoButtonPaysAHundred) {
    Launch();
    Object& owner = Counter().Owner().AddChild("Button");
    LenghtUpgradeRVButton& button = owner.Add<LenghtUpgradeRVButton>();
    button.watchAdIcon = owner.AddChild("Watch");
    button.loadingAdIcon = owner.AddChild("Loading");
    button.ShowVR();
    WatchVideo();
    EXPECT_EQ(CoinsOnceLanded(), 100);
    EXPECT_FALSE(button.loadingAdIcon->IsActive());
}

TEST(CashTableTest, ALevelGetsTheLastRowThatItHasReached) {
    const ExtraCashData table{{{1, 50}, {5, 120}, {10, 300}}};
    // Level 0 lies below the first row and gets nothing, 7 falls between rows and keeps the 120 of
    // level 5, and 42 stays on the last row.
    for (const auto& [level, cash] : {std::pair{0, 0}, {1, 50}, {7, 120}, {10, 300}, {42, 300}}) {
        EXPECT_EQ(table.GetQuantity(level), cash) << level;
    }
}

}  // namespace
}  // namespace coil
