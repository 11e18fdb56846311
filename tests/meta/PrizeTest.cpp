/*
 * Checks the way from merging eggs to a prize: merges fill the experience bar, a full bar raises
 * the level, and the wheel or a plain offer hands out the next prize of the plan. Some tests earn
 * the level by merging, while others call the controllers directly to reach a prize sooner. The
 * stored prize number shows how far the plan has been used.
 */
#include "economy/rewards/RewardManager.h"
#include "meta/BoardTest.h"
#include "meta/FortuneWheelArrow.h"
#include "meta/LevelUpController.h"
#include "meta/UIController.h"
#include "platform/ui/Graphics.h"

namespace coil {
namespace {

class PrizeTest : public BoardTest {
protected:
    // Runs before any launch, so each test starts with pairs that are ready to merge.
    PrizeTest() { StoreBoard({{0, 1}, {1, 1}, {3, 2}, {6, 1}, {7, 1}}); }

    [[nodiscard]] bool UntilButton(std::string_view name) {
        return Until([&] { return static_cast<bool>(FindButton(name)); });
    }
    void LevelUp(std::string_view awaitedButton) {
        The<LevelUpController>().MakeLevelUp();
        ASSERT_TRUE(UntilButton(awaitedButton));
    }
    void Accept() {
        ASSERT_TRUE(UntilButton("AcceptPrize"));
        Tap("AcceptPrize");
    }
};

TEST_F(PrizeTest, MergesFillTheBarAndBothSpinsPayThePlan) {
    LaunchOnBoard();
    Drag(0, 1);
    Seconds(1.2f);
    EXPECT_FLOAT_EQ(Prefs::GetFloat("expAmount"), 70);
    Drag(6, 7);
    Seconds(0.6f);
    EXPECT_FLOAT_EQ(Prefs::GetFloat("expAmount"), 85);
    // Place 1 now holds the level 2 egg from the first merge, which matches the one on place 3.
    Drag(1, 3);
    ASSERT_TRUE(UntilButton("SpinWheel"));
    EXPECT_EQ(Prefs::GetInt("level"), 1);
    EXPECT_NEAR(Prefs::GetFloat("expAmount"), 20, 0.01f);

    const auto& plan = The<LevelUpController>()._levelUps;
    Tap("SpinWheel");
    Accept();
    EXPECT_EQ(Inventory(), plan[0].OfferAmount);
    Tap("SpinWheel");
    WatchVideo();
    Accept();
    Seconds(2);
    // At least, because the eggs on the open board earn coins in the meantime.
    EXPECT_GE(Coins(), plan[1].OfferAmount);
    EXPECT_EQ(Prefs::GetInt("levelUpPrize"), 2);
    EXPECT_FALSE(IsShowing("WheelPanel"));
    EXPECT_TRUE(FindButton("SpawnEgg"));
}

TEST_F(PrizeTest, TheWheelStopsOnTheZoneThatItPaysAtAnyFrameRate) {
    LaunchOnBoard();
    LevelUpController& levels = The<LevelUpController>();
    UIController& ui = The<UIController>();
    for (const int fps : {30, 60, 144}) {
        frameSeconds = 1.0f / fps;
        for (const Ref<SinglePriceZone> zone : levels._levelUpPriceZones) {
            // Steps through the plan until the coming prize has this zone's spin speed, so each
            // zone gets its turn at each frame rate.
            do {
                levels.FinishLevelingUp();
            } while (levels.GetWheelPrizeForce() != zone->GetWheelSpinSpeed());
            Tap("SpinWheel");
            // Presses in mid-spin change nothing.
            Seconds(0.5f);
            ui.SpinWheel();
            ui.HideWheel();
            ASSERT_TRUE(Until([&] { return ui.IsShownOffer(); }));
            EXPECT_EQ(ui.WheelArrow->GetSelectedPrice(), zone) << zone->Owner().Name() << " at " << fps;
            // The height of the zone's unit up vector is the cosine of its tilt, so this allows
            // less than one degree off the vertical.
            EXPECT_GT((zone->Owner().Rotation() * kUp).y, std::cos(Radians(1))) << "its middle is on top";
            EXPECT_TRUE(ui.IsShownWheel());
        }
    }
}

TEST_F(PrizeTest, DecliningKeepsThePrizeAndAClosedBoardStaysClosed) {
    LaunchOnBoard();
    CloseBoard();
    LevelUp("NoSpin");
    Tap("NoSpin");
    Seconds(1);
    // Declining must not use up the prize, so the plan still stands at its start.
    EXPECT_EQ(Prefs::GetInt("levelUpPrize"), 0);
    EXPECT_FALSE(IsShowing("MetaGameUI"));
    EXPECT_TRUE(FindButton("OpenEggs"));
}

TEST_F(PrizeTest, WithoutTheWheelAPlainOfferPaysOnceAndThePlanWraps) {
    publisherSettings.remote["WheelTest"] = 0;
    Store("levelUpPrize", 20);
    LaunchOnBoard();
    LevelUp("AcceptPrize");
    EXPECT_FALSE(IsShowing("WheelPanel"));
    EXPECT_EQ(The<UIController>()._offerText->GetText(), "额外5% 容量");
    Accept();
    // Asks for the same prize again after it was accepted. A second payment would push the
    // capacity above 1.05.
    The<LevelUpController>().GetUpgrade();
    EXPECT_FLOAT_EQ(RewardManager::Require().capacityReward.Get(), 1.05f);
    // Plain counting would go from 20 to 21, but past its end the plan continues at an earlier
    // entry.
    EXPECT_EQ(Prefs::GetInt("levelUpPrize"), 11);
}

}  // namespace
}  // namespace coil
