/*
 * Follows boosters from the offer to the moment they run out, whether they come from the bar, from
 * a pickup on the ground or from a direct call. An offer leads to a video, and the booster or the
 * coins follow once it has been watched. The clock of a booster stands still while an ad or the
 * menu is open. Long waits are part of most tests here, because offers come and go by timers.
 */
#include "economy/EconomyTest.h"
#include "economy/boosters/BarRVButtons.h"
#include "economy/boosters/BoosterManager.h"
#include "economy/boosters/BoosterWidget.h"
#include "economy/boosters/BoostersPopup.h"
#include "economy/boosters/BoostersUI.h"
#include "economy/eggs/Egg.h"
#include "foundation/BrenmarController.h"
#include "platform/core/Json.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphics.h"
#include "snake/Snake.h"

namespace coil {
namespace {

class BoostersTest : public EconomyTest {
protected:
    // Twenty frames a second, so that waits of up to a minute take fewer steps.
    void SetUp() override { frameSeconds = 0.05f; }

    static BoosterManager& Boosters() { return BoosterManager::Instance(); }
    static BoostersUI& Bar() { return *World::FindFirst<BoostersUI>(); }
    static size_t WidgetsShown() { return World::FindAll<BoosterWidget>().size(); }
    static bool CashShown() { return Bar().cashBoosterWidget->Owner().IsActive(); }

    Object& PutPickupUnderSnake(std::string_view type) {
        const ThingBuilder build = content->things.at("booster")(Json::Record().Set("type", type));
        // The template wants a function that returns the object, while a builder just fills one
        // in, so this wraps it.
        const Template<Object> pickup("Pickup", [&](Object& root) -> Object& {
            build(root);
            return root;
        });
        // The snake's position with its height set to 0, which puts the pickup on the ground right
        // under the head.
        return pickup.Copy({.position = TheSnake().Owner().Position() * Vec3(1, 0, 1)});
    }
};

TEST_F(BoostersTest, ABoostRunsOnlyDuringPlayAndEndsOnce) {
    Launch();
    Booster& speed = Boosters().SpeedBoost;
    int ends = 0;
    speed.onBoosterDeactivated.Register([&] { ++ends; });
    speed.ActivateBooster();
    Seconds(27);
    // Starts the clock over instead of adding to it. From 30 seconds, 3 are left here; back at 30,
    // the next 12 leave the 18 expected below. Adding would leave 21.
    speed.ActivateBooster();
    Seconds(12);
    EXPECT_EQ(WidgetsShown(), 1u);

    // Five seconds under an ad and five in the menu, none of which may be taken off the clock.
    ThePublisher().onAdOpened.Raise(AdKind::Banner);
    Seconds(5);
    ThePublisher().onAdClosed.Raise(AdKind::Banner);
    BrenmarController::instance->LoadMenuWindow();
    Seconds(5);
    BrenmarController::instance->StartGame();
    EXPECT_NEAR(speed.currentTime, 18, 0.01f);

    // Longer than the 18 seconds left. Two activations still make one end.
    Seconds(20);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(WidgetsShown(), 0u);
}

TEST(BoosterTest, TheTimeLeftIsCutDownToWholeSeconds) {
    Booster booster;
    // 59.9 becomes 59s and not 1m0s, since the rest is cut off and not rounded. 125 is 2 * 60 + 5.
    for (const auto& [time, text] : {std::pair{0.4f, "0s"}, {59.9f, "59s"}, {60, "1m0s"}, {125, "2m5s"}}) {
        booster.currentTime = time;
        EXPECT_EQ(booster.GetTimeString(), text);
    }
}

TEST_F(BoostersTest, TheBarStaysEmptyAtFirstAndWithoutVideos) {
    // Levels 0 and 1 are too early even with videos. Level 2 is far enough, so there the missing
    // videos are the reason.
    for (const auto& [level, hasVideos] : {std::pair{0, true}, {1, true}, {2, false}}) {
        publisherSettings.hasVideos = hasVideos;
        LaunchAtLevel(level);
        EXPECT_FALSE(Until([] { return WidgetsShown() > 0 || CashShown(); }, 40)) << level;
    }
}

TEST_F(BoostersTest, TheBarOffersAnIdleBoosterInTurnsAndKeepsItWhileItRuns) {
    LaunchAtLevel(2);
    // Set before the boosters start, so that they outlast the 51 seconds of waiting below.
    Boosters().boosterTime = 100;
    // With these three running, the egg booster is the one left to offer.
    for (Booster* other : {&Boosters().SpeedBoost, &Boosters().CapacityBoost, &Boosters().LenghtBoost}) {
        other->ActivateBooster();
    }
    Seconds(16);
    // Three running and one on offer. When the offer is not taken it goes away, which leaves
    // three.
    EXPECT_EQ(WidgetsShown(), 4u);
    Seconds(10);
    EXPECT_EQ(WidgetsShown(), 3u);
    Seconds(10);
    TakeVideo("EggBoosterOffer");
    Seconds(15);
    EXPECT_EQ(World::FindAll<Egg>().size(), 3u);
    // Again four, but now the fourth is running, so its widget stays and has no button to tap.
    EXPECT_EQ(WidgetsShown(), 4u);
    EXPECT_FALSE(FindButton("EggBoosterOffer"));
}

TEST_F(BoostersTest, TheCashOfferPaysTheLevelsAmountAndRests) {
    LaunchAtLevel(2);
    ASSERT_TRUE(Until(CashShown, 60));
    TakeVideo("CashOffer");
    EXPECT_EQ(CoinsOnceLanded(), content->cash->GetQuantity(2));
    EXPECT_EQ(Bar().cashBoosterWidget->QuantityText->GetText(), fmt::format("+{}", Coins()));
    // Some of the cooldown has gone by while the coins were landing, so the wait stops 3 seconds
    // short of it. The offer must then be back within 2 more.
    EXPECT_FALSE(Until(CashShown, Bar()._cashBoosterTimers.CashTimerCooldown - 3));
    EXPECT_TRUE(Until(CashShown, 2));
}

TEST_F(BoostersTest, AnOfferTakesNoTapUntilItHasSettledInItsPlace) {
    LaunchAtLevel(2);
    ASSERT_TRUE(Until(CashShown, 60));
    // The icon sits two levels below the widget, and the widget's own point is the one to tap.
    const Vec2 offer = Canvas::ScreenPointOf(*Bar().cashBoosterWidget->watchAdIcon->Parent()->Parent());
    EXPECT_FALSE(TapSteers(offer)) << "a tap aimed at the bar starts no steering";
    EXPECT_FALSE(ThePublisher().IsVideoPlaying()) << "a tap aimed at what was there before";
    // Time for the offer to settle. The same tap on the same point then starts the video.
    Seconds(0.3f);
    TapAt(offer);
    EXPECT_TRUE(ThePublisher().IsVideoPlaying());
}

TEST_F(BoostersTest, EachPickupGivesItsOwnBooster) {
    LaunchAtLevel(1);
    for (const auto& [type, booster] : {std::pair{"speed", &Boosters().SpeedBoost},
                                        {"capacity", &Boosters().CapacityBoost},
                                        {"length", &Boosters().LenghtBoost}}) {
        // Still off, so none of the pickups before this one has switched it on.
        EXPECT_FALSE(booster->IsOn()) << type;
        Object& pickup = PutPickupUnderSnake(type);
        TakeVideo("BoosterVideo");
        EXPECT_TRUE(booster->IsOn()) << type;
        EXPECT_FALSE(AnyPopupIsOpen());
        // Taken away before the next round, or it would go on making its offer under the head.
        pickup.Destroy();
        Seconds(0.2f);
    }
    // A type that does not exist is refused when the pickup is built, not when the snake reaches
    // it.
    EXPECT_THROW(PutPickupUnderSnake("jam"), Error);
}

TEST_F(BoostersTest, APickupOffersOnEveryVisitAndOnlyWhileTheHeadIsOnIt) {
    LaunchAtLevel(1);
    Object& pickup = PutPickupUnderSnake("money");
    const Vec3 place = pickup.Position();
    EXPECT_TRUE(Until(AnyPopupIsOpen, 0.2f));
    // The pickup is moved and the snake stays, which ends the visit just as well.
    pickup.SetPosition(place + kForward * 5.0f);
    Seconds(0.2f);
    EXPECT_FALSE(AnyPopupIsOpen());

    // A second visit to the same pickup, which has to open the offer again though the first was
    // not taken.
    pickup.SetPosition(place);
    TakeVideo("BoosterVideo");
    EXPECT_EQ(CoinsOnceLanded(), content->cash->GetQuantity(1));
    EXPECT_EQ(BoostersPopup::instance->Description->GetText(), fmt::format("+{} coins", Coins()));
}

TEST_F(BoostersTest, APickupsOfferDoesNotFollowThePlayerToAnotherScreen) {
    Store("FIRST_EGG_COLLECTED", 1);
    LaunchAtLevel(2);
    PutPickupUnderSnake("speed");
    ASSERT_TRUE(Until(AnyPopupIsOpen, 0.2f));
    Tap("OpenEggs");
    Seconds(1);
    // Shows that the other screen did open. Without it, the missing popup could just mean that the
    // tap went nowhere.
    EXPECT_TRUE(FindButton("CloseMeta"));
    EXPECT_FALSE(AnyPopupIsOpen());
}

}  // namespace
}  // namespace coil
