/*
 * Plays through the camp of a level: bones dropped at the delivery pad become bills on piles,
 * bills become coins when the head collects them, and the upgrade pad opens its panel after a
 * hold. Each test launches a level, puts the snake on a pad or pile, lets time run and reads the
 * coins, piles, panel or gauge.
 */
#include "economy/upgrades/UpgradePopup.h"
#include "levels/Money.h"
#include "levels/MoneyMachine.h"
#include "levels/UpgradeTrigger.h"
#include "platform/core/Screen.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/Layout.h"
#include "snake/Item.h"
#include "snake/SnakeSize.h"
#include "support/LevelTest.h"

namespace coil {
namespace {

class CampTest : public LevelTest {
protected:
    // Looked up through the current level on each call, since a test may launch more than one.
    MoneyMachine& Machine() const { return *TheLevel().deliver->moneyMachine; }
};

TEST_F(CampTest, BonesBecomeEvenPilesOfBillsThatPayTheirValue) {
    for (const auto& [level, bones] : {std::pair{kMeadow, 12}, {10, 96}}) {
        // Clears what the previous round paid, so that the coin checks below start from nothing.
        Store("COINS", 0);
        LaunchAtLevel(level);
        // Each bone is worth 7. Twelve bones make 2 bills a pile and 84 coins; 96 make 16 a pile
        // and 672 coins.
        TheSnake().snakeBelly->AddValue(bones, 7 * bones);
        StandIn(*TheLevel().deliver);
        Seconds(1.5f);
        EXPECT_GT(Bones(), 0);
        Seconds(4);
        // Delivery alone pays nothing; coins come when the head visits a pile.
        EXPECT_EQ(Coins(), 0);
        for (const auto& pile : Machine().moneyPile) EXPECT_EQ(pile->pileCount, bones / 6);
        EXPECT_FLOAT_EQ(World::FindFirst<Money>()->Owner().Scale().x, LevelScale());

        for (const auto& pile : Machine().moneyPile) {
            StandIn(*pile);
            Seconds(0.1f);
            EXPECT_EQ(pile->pileCount, 0);
        }
        EXPECT_EQ(Coins(), 7 * bones);
    }
}

TEST_F(CampTest, AHeadThatWaitsAtThePileGetsTheBillThatLandsUnderIt) {
    LaunchAtLevel(1);
    const DeliverTrigger& dropOff = *TheLevel().deliver;
    // The head is in place before there is a bill, so the payment can't depend on its entering the
    // pile afterwards.
    PutSnakeAt(dropOff.moneyMachine->GetMoneyPosition().Owner().Position());
    TheSnake().snakeBelly->AddValue(1, 7);
    TheSnake().DeliverBone(dropOff.deliveryPosition, dropOff.moneyMachine);
    Seconds(3);
    EXPECT_EQ(Coins(), 7);
}

TEST_F(CampTest, ABillPaysOnceAndOnlyWhenItHasLanded) {
    LaunchAtLevel(kMeadow);
    Machine().CreateMoney(*TheSnake().bonesPrefab);
    Money& bill = *World::FindFirst<Money>();
    // Collecting a bill in flight must neither pay nor use it up, as the same bill pays after it
    // lands.
    bill.Collect();
    EXPECT_EQ(Coins(), 0);

    ASSERT_TRUE(Until([&] { return bill.canCollect; }));
    bill.Collect();
    bill.Collect();
    EXPECT_EQ(Coins(), bill.value);
}

TEST_F(CampTest, TheUpgradePanelOpensAfterAHoldOnceAVisit) {
    LaunchAtLevel(kMeadow);
    UpgradePopup& panel = *UpgradePopup::instance;
    StandIn(*TheLevel().upgrade);
    Seconds(0.1f);
    EXPECT_FALSE(panel.isOpen);
    EXPECT_TRUE(TheSnake().isOnSafeSpot);
    ASSERT_TRUE(Until([&] { return panel.isOpen; }, 2));

    panel.Close();
    // Longer than the 2 seconds allowed for the first opening: while the head stays on the pad, a
    // closed panel stays closed until it steps out.
    Seconds(3);
    EXPECT_FALSE(panel.isOpen);

    StepOut();
    StandIn(*TheLevel().upgrade);
    ASSERT_TRUE(Until([&] { return panel.isOpen; }, 2));
    StepOut();
    EXPECT_FALSE(panel.isOpen);
}

TEST_F(CampTest, APadsGaugeFillsInSightOverTheSnakeWhileTheHeadHoldsIt) {
    LaunchAtLevel(kMeadow);
    TheSnake().snakeBelly->AddValue(20, 20);
    const struct {
        const Trigger& zone;
        std::function<bool()> done;
    } cases[] = {
        {*TheLevel().deliver, [this] { return Bones() == 0; }},
        {*TheLevel().upgrade, [] { return UpgradePopup::instance->isOpen; }},
    };
    for (const auto& [zone, done] : cases) {
        const TriggerFeedback& gauge = *zone.Owner().Get<TriggerFeedback>();
        EXPECT_FALSE(gauge.gauge->IsActive());
        StandIn(zone);
        Frames(2);
        // Below any real fill, so the first comparison passes even for an empty gauge.
        float filled = -1;
        while (!done()) {
            ASSERT_TRUE(gauge.gauge->IsActive()) << zone.Owner().Name();
            EXPECT_GE(gauge.fill->fillAmount, filled);
            filled = gauge.fill->fillAmount;
            const Vec2 dial = Canvas::ScreenPointOf(*gauge.gauge);
            const Vec3 head = Camera::Main()->WorldToScreen(TheSnake().Owner().Position());
            EXPECT_GT(dial.y, head.y + 40) << "above the head";
            EXPECT_TRUE((Area{{}, Screen::Size()}.Contains(dial)));
            Frames(1);
        }
        // The last fill read comes from the frame before the hold ended, so it is near full but
        // need not be 1.
        EXPECT_GT(filled, 0.8f) << zone.Owner().Name();
        Frames(1);
        EXPECT_FALSE(gauge.gauge->IsActive()) << "gone once the hold is over";
        StepOut();
    }
}

}  // namespace
}  // namespace coil
