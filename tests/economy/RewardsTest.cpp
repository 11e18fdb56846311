/*
 * Checks the reward multipliers and the popups that pay for time away or for a cleaned map. The
 * offline tests move the calendar clock by hand while the game has no focus or is not running,
 * then compare the text of the offer with the coins that land. A full offer of 201 takes eight
 * hours; shorter absences pay their share, cut to a whole number, with 10 as the least.
 */
#include "economy/EconomyTest.h"
#include "economy/rewards/CleanMapPopup.h"
#include "economy/rewards/OfflineEarningsPopup.h"
#include "economy/rewards/RewardManager.h"
#include "meta/OfferType.h"
#include "platform/ui/Graphics.h"

namespace coil {
namespace {

constexpr int kHour = 3600;

class RewardsTest : public EconomyTest {
protected:
    // The next upgrades then cost 387, 15 and 15, which makes a full offer 201.
    void SetUp() override { Store("SPEED_Speed", 4); }

    // The clock must move between the two focus changes: losing focus marks the start of the
    // absence, and regaining it measures the time and makes the offer. Two frames let the popup
    // open.
    void StayAway(int seconds) {
        engine->SetFocus(false);
        now += seconds;
        engine->SetFocus(true);
        Frames(2);
    }

    static std::string Offer() {
        // Expects that an open popup is the offline one, since the text is read from there
        // whichever popup is open.
        return AnyPopupIsOpen() ? OfflineEarningsPopup::instance->moneyText->GetText() : "";
    }
};

TEST_F(RewardsTest, MultipliersGrowByPercentFromASoundStart) {
    // A negative multiplier counts as 1 before the 10 percent are added, and a huge one is brought
    // down to 10.
    Store("SPEED_REWARD", -2.0f);
    Store("LENGTH_REWARD", 1e30f);
    Launch();
    RewardManager& rewards = RewardManager::Require();
    rewards.GetOffer(OfferType::Capacity, 25);
    rewards.GetOffer(OfferType::Capacity, 25);
    rewards.GetOffer(OfferType::Speed, 10);
    // Percentages add up instead of compounding: twice 25 gives 1.5, not 1.5625.
    EXPECT_FLOAT_EQ(Prefs::GetFloat("CAPACITY_REWARD"), 1.5f);
    EXPECT_FLOAT_EQ(Prefs::GetFloat("SPEED_REWARD"), 1.1f);
    EXPECT_FLOAT_EQ(rewards.lengthReward.Get(), 10);
    EXPECT_THROW(rewards.GetOffer(OfferType::Skin, 1), Error);
}

TEST_F(RewardsTest, TheOfflineOfferGrowsWithTheTimeAway) {
    Launch();
    EXPECT_EQ(Offer(), "");
    for (const auto& [away, offer] :
         {std::pair{600, ""}, {-kHour, ""}, {601, "+10"}, {4 * kHour, "+100"}, {16 * kHour, "+201"}}) {
        StayAway(away);
        EXPECT_EQ(Offer(), offer) << away;
        if (AnyPopupIsOpen()) Tap("OfflineCollect");
    }
    // 10 + 100 + 201.
    EXPECT_EQ(CoinsOnceLanded(), 311);
}

TEST_F(RewardsTest, AnyStoredTimeGivesAtMostOneOfferAtLaunch) {
    // Text with a stray letter, a number too long for 64 bits, a time far ahead, and the smallest
    // 64-bit number, whose distance from now would overflow a plain subtraction. The last one pays
    // the same as four hours away.
    for (const auto& [stored, offer] : {std::pair{"1709802300x", ""},
                                        {"99999999999999999999", ""},
                                        {"9223372036854775807", ""},
                                        {"-9223372036854775808", "+201"},
                                        {"1709787900", "+100"}}) {
        Store("OfflineEarnings", stored);
        Launch();
        EXPECT_EQ(Offer(), offer) << stored;
        EXPECT_LE(PopupManager::instance->popupQueue.size(), 1u);
        EXPECT_EQ(Prefs::GetString("OfflineEarnings"), std::to_string(now));
    }
}

TEST_F(RewardsTest, AGameKilledAfterLongPlayPaysOnlyTheTimeThatThePlayerWasAway) {
    // With focus, the twenty minutes were played and must not be paid for. Without it they count
    // as time away, and their share, about 8, is raised to 10.
    for (const bool focused : {true, false}) {
        SCOPED_TRACE(focused);
        Launch();
        engine->SetFocus(focused);
        // Twenty minutes go by on the calendar, faster than the frames do.
        for (int second = 0; second < 20 * 60; ++second) {
            ++now;
            Frames(1);
        }
        KillAndRelaunch();
        EXPECT_EQ(Offer(), focused ? "" : "+10");
    }
}

TEST_F(RewardsTest, TwoOfflineOffersEachPayTheirOwnAmount) {
    for (const bool inEditor : {false, true}) {
        setup.inEditor = inEditor;
        // The second round would otherwise begin with the 401 coins of the first.
        Store("COINS", 0);
        Launch();
        StayAway(4 * kHour);
        StayAway(8 * kHour);
        // The second absence has already made its offer of 201, but the popup must go on showing
        // the first.
        EXPECT_EQ(Offer(), "+100");
        Tap("OfflineDouble");
        if (inEditor) {
            Tap("TestSuccess");
        } else {
            WatchVideo();
        }
        // The video doubles the first offer only: 2 x 100, then 201 on top.
        EXPECT_EQ(CoinsOnceLanded(), 200);
        Tap("OfflineCollect");
        EXPECT_EQ(CoinsOnceLanded(), 401);
        EXPECT_FALSE(AnyPopupIsOpen());
    }
}

TEST_F(RewardsTest, AnOfferThatComesDuringTheEditorsVideoLeavesItsAmountAlone) {
    setup.inEditor = true;
    Launch();
    StayAway(4 * kHour);
    Tap("OfflineDouble");
    // This offer arrives between the request for the video and its success. The doubling must
    // still use the 100 of the offer that asked for it.
    StayAway(8 * kHour);
    Tap("TestSuccess");
    Tap("OfflineCollect");
    EXPECT_EQ(CoinsOnceLanded(), 401);
}

TEST_F(RewardsTest, TheCleanMapVideoPaysWhatItShows) {
    LaunchAtLevel(1);
    CleanMapPopup& popup = *CleanMapPopup::instance;
    popup.AddPopup();
    TakeVideo("CleanMapVideo");
    EXPECT_GT(popup.quantity, 0);
    // Coins start at zero here, so the balance after landing is the payment itself.
    EXPECT_EQ(popup.moneyText->GetText(), fmt::format("+{}", CoinsOnceLanded()));
}

TEST_F(RewardsTest, WithoutVideosThePopupsStillClose) {
    publisherSettings.hasVideos = false;
    LaunchAtLevel(1);
    StayAway(kHour);
    CleanMapPopup::instance->AddPopup();
    for (const auto& [video, way] :
         {std::pair{"OfflineDouble", "OfflineCollect"}, {"CleanMapVideo", "CleanMapSkip"}}) {
        Seconds(0.5f);
        EXPECT_FALSE(FindButton(video));
        Tap(way);
    }
    // One hour pays 201 / 8, cut to 25, and skipping the clean map popup pays nothing.
    EXPECT_EQ(CoinsOnceLanded(), 25);
    EXPECT_FALSE(AnyPopupIsOpen());
}

}  // namespace
}  // namespace coil
