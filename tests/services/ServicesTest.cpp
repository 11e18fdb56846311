#include "platform/services/local/LocalAndroidRuntime.h"
#include "platform/ui/Graphics.h"
#include "services/ABTestManager.h"
#include "services/AdsManager.h"
#include "services/AnalyticsManager.h"
#include "services/AndroidReviewManager.h"
#include "support/GameTest.h"

namespace coil {
namespace {

class ServicesTest : public GameTest {
protected:
    void AskForVideo(std::string name) {
        AdsManager& ads = AdsManager::Require();
        // Each payment appends its name, so "paid" shows the order of payments and would show a
        // double one as "cc".
        ads.ShowRewardedVideo(name, &ads, [this, name](const RewardPlacement&) { paid += name; });
    }

    std::string paid;
};

TEST_F(ServicesTest, AVideoPaysItsLatestRequestOnceOnCloseAndNotWhenSkipped) {
    Launch();
    AskForVideo("a");
    Tap("SkipVideo");
    EXPECT_FALSE(ThePublisher().IsVideoPlaying());

    AskForVideo("b");
    // Replaces the request for "b" while its video is still running, so the one video that is
    // watched pays "c" alone.
    AskForVideo("c");
    Seconds(2.9f);
    EXPECT_EQ(paid, "");
    WatchVideo();
    // A second close for the same video, which must not pay again.
    ThePublisher().onAdClosed.Raise(AdKind::RewardedVideo);
    EXPECT_EQ(paid, "c");
}

TEST_F(ServicesTest, ARewardWaitsForTheCloseOfARewardedVideo) {
    Launch();
    AskForVideo("a");
    ThePublisher().onRewarded.Raise({});
    // The reward has been granted by now, but the close of another kind of ad must not pay it out.
    ThePublisher().onAdClosed.Raise(AdKind::Interstitial);
    EXPECT_EQ(paid, "");
    ThePublisher().onAdClosed.Raise(AdKind::RewardedVideo);
    EXPECT_EQ(paid, "a");
}

TEST_F(ServicesTest, WithoutVideosARequestIsDropped) {
    publisherSettings.hasVideos = false;
    // In the editor a request normally brings up the test popup, so its absence shows that the
    // request went no further.
    setup.inEditor = true;
    Launch();
    AskForVideo("a");
    Seconds(1);
    EXPECT_FALSE(FindButton("TestSuccess"));
}

TEST_F(ServicesTest, InTheEditorTheTestPopupPaysWhenItCloses) {
    setup.inEditor = true;
    Launch();
    AskForVideo("a");
    Tap("TestFail");
    AskForVideo("b");
    Tap("TestSuccess");
    // Had the failed request paid as well, this would read "ab".
    EXPECT_EQ(paid, "b");
    EXPECT_EQ(Reports("video"), 0);
}

TEST_F(ServicesTest, TheFunnelNeverReportsALevelTwiceOrOutOfOrder) {
    Store("LEVEL_COMPLETE_REGISTERED", 5);
    Launch();
    // With 5 already stored, 3 and 5 are refused, the first 6 is reported and the second refused,
    // which leaves one report.
    for (const int level : {3, 5, 6, 6}) AnalyticsManager::Instance().RegisterCompletion(level);
    EXPECT_EQ(Reports("level completed"), 1);
    AnalyticsManager::Instance().RegisterEvent(2, 0.3f);
    EXPECT_EQ(Reports("design Event:2:0.3"), 1);
    // Reports looks for part of a line, so the check above would also accept "0.30". This one
    // rules that out.
    EXPECT_EQ(Reports("design Event:2:0.30"), 0);
}

TEST_F(ServicesTest, TheWheelGroupComesFromTheRemoteConfiguration) {
    Launch();
    EXPECT_EQ(Reports("dimension01 Wheel"), 1);
    // A value that has a name is reported by it, and one without, such as 7, as the bare number.
    for (const auto& [value, name] : {std::pair{0, "Control"}, {7, "7"}}) {
        publisherSettings.remote["WheelTest"] = value;
        Launch();
        EXPECT_EQ(Reports(std::string("dimension01 ") + name), 1);
    }
}

TEST_F(ServicesTest, AForcedGroupSettlesByItselfAfterTwoSeconds) {
    publisherSettings.remote["WheelTest"] = 0;
    // Boot in place of Launch leaves time to set the force flag and the label before the group is
    // settled.
    Boot();
    ABTestManager& test = ABTestManager::Require();
    test.force = true;
    test.testing = Object::Create("Label").Add<Text>();
    Seconds(2.1f);
    EXPECT_EQ(test.testing->GetText(), "Force AB test complete Wheel");
    // The remote value 0 would mean "Control", but the forced group wins and is not reported as a
    // dimension.
    EXPECT_EQ(Reports("dimension01"), 0);
}

TEST_F(ServicesTest, TheServicesStartAndDiagnosticsReachTheCrashReports) {
    Launch();
    AndroidReviewManager::Require().RequestReview();
    Seconds(33);
    engine->SetPaused(true);
    for (const char* once : {"initialised for production", "are fatal: false", "review launched",
                             "attribute WebView=", "key WebView=", "log Game paused"}) {
        EXPECT_EQ(Reports(once), 1) << once;
    }
    // Unlike the lines above, this one is due twice within the 33 seconds.
    EXPECT_EQ(Reports("key MaxHeap="), 2);
    EXPECT_FALSE(Services::GetAndroidRuntime().DetachThread()) << "no thread is left attached";
}

TEST_F(ServicesTest, EachReplyIsWrittenByItselfAndABrokenOneNotAtAll) {
    Launch();
    // Casting to a reference throws if the runtime is of another type, so the test stops here
    // rather than going on with a null pointer.
    auto& runtime = dynamic_cast<LocalAndroidRuntime&>(Services::GetAndroidRuntime());
    runtime.Send({"Services", "OnTrimMemory", R"({"level":"20"})"});
    runtime.Send({"Services", "OnTrimMemory", R"({"level":"80"})"});
    runtime.Send({"Services", "OnMemoryInfoUpdated", R"({"SysAvailableMem":"1200"})"});
    // Both trim levels arrive before this one frame, and neither may overwrite the other.
    Frames(1);
    EXPECT_EQ(Reports("key TrimMemoryLevel=20"), 1);
    EXPECT_EQ(Reports("key TrimMemoryLevel=80"), 1);
    EXPECT_EQ(Reports("SysAvailableMem"), 0);
}

}  // namespace
}  // namespace coil
