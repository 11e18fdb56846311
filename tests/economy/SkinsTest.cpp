/*
 * Checks buying, choosing and storing skins through the shop screen, with coins or with videos.
 * The tests tap the cards by their place in the catalogue and judge the result by the material on
 * the snake, the state of the cards and the stored record. Opening the shop launches the game
 * anew, so a second opening within a test also shows what was saved.
 */
#include "content/kit/Theme.h"
#include "economy/coins/CoinManager.h"
#include "economy/skins/CustomizationsData.h"
#include "economy/skins/SkinEntity.h"
#include "economy/upgrades/UpgradePopup.h"
#include "platform/core/Assets.h"
#include "platform/input/Joystick.h"
#include "platform/render/TubeRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphics.h"
#include "snake/Snake.h"
#include "support/GameTest.h"

namespace coil {
namespace {

using State = SkinEntity::State;

// Places in the catalogue.
constexpr int kBlue = 0;
constexpr int kForCoins = 1;
constexpr int kForTwoVideos = 4;

class SkinsTest : public GameTest {
protected:
    void OpenShop() {
        LaunchAtLevel(3);
        Tap("OpenSkins");
        Seconds(0.5f);
    }

    // The cast to a reference throws std::bad_cast if the entry is of another type, so a wrong
    // place in the catalogue fails the test at once.
    SkinData& Skin(int index) const { return dynamic_cast<SkinData&>(*content->skins->Skins.at(index)); }
    // The same index serves for cards and skins, so the shop must list its cards in catalogue
    // order.
    SkinEntity& Card(int index) const { return *World::FindAll<SkinEntity>().at(index); }
    void TapCard(int index) { TapAt(Canvas::ScreenPointOf(Card(index).Owner())); }
    // Compares the material that the snake is drawn with, not the stored choice.
    bool Wears(int index) const { return TheSnake().tube->material == Skin(index).snakeMaterial; }
};

TEST_F(SkinsTest, ASkinIsBoughtWithItsFullPriceAndAChoiceSurvivesAKill) {
    OpenShop();
    EXPECT_EQ(Prefs::GetString("CustomizationsData"),
              R"({"OwnedSkins":["BLUE_SNAKE"],"CurrentSkin":"BLUE_SNAKE","WatchedRVSkins":[]})");
    // One coin short of the price, so the tap must change nothing. The next coin makes the price
    // exact, and the purchase leaves zero.
    CoinManager::Instance().EarnCoins(Skin(kForCoins).NumberNeeded - 1);
    TapCard(kForCoins);
    EXPECT_TRUE(Wears(kBlue));

    CoinManager::Instance().EarnCoins(1);
    TapCard(kForCoins);
    EXPECT_EQ(Coins(), 0);
    EXPECT_EQ(Card(kBlue).CurrentState(), State::Empty);
    // The launch inside reads the choice back from the record.
    OpenShop();
    EXPECT_TRUE(Wears(kForCoins));

    // Going back to an owned skin must be saved too, even if the game is killed straight
    // afterwards.
    TapCard(kBlue);
    KillAndRelaunch();
    EXPECT_TRUE(Wears(kBlue));
}

TEST_F(SkinsTest, VideosCountTowardASkinUntilItIsTheOnlyOneWorn) {
    OpenShop();
    TapCard(kForTwoVideos);
    WatchVideo();
    EXPECT_EQ(Card(kForTwoVideos).RVText->GetText(), "1/2");

    // The first video has to survive this relaunch, or the second would again show 1/2 instead of
    // unlocking the skin.
    OpenShop();
    TapCard(kForTwoVideos);
    WatchVideo();
    EXPECT_TRUE(Wears(kForTwoVideos));
    EXPECT_EQ(Card(kBlue).CurrentState(), State::Empty);

    Tap("CloseSkins");
    // The button does not have to be back in the same frame, as the shop needs time to leave.
    EXPECT_TRUE(Until([&] { return FindButton("OpenSkins").Get(); }));
}

TEST_F(SkinsTest, WithoutVideosTheirCardsTurnGray) {
    publisherSettings.hasVideos = false;
    OpenShop();
    EXPECT_EQ(Card(kForTwoVideos).RVState->Get<Image>()->sprite.name, theme::kGrayButton.name);
}

TEST_F(SkinsTest, TheLevelNeitherCoversTheCardsNorIsSteeredBehindThem) {
    LaunchAtLevel(3);
    UpgradePopup::instance->Show();
    Tap("OpenSkins");
    // The key is never released, so the axes read zero because the shop holds the joystick off,
    // not because nothing is pressed.
    Input::Send(KeyEvent{Key::Up, true});
    Frames(2);
    EXPECT_FALSE(UpgradePopup::instance->isOpen);
    EXPECT_EQ(Joystick::Axes(), Vec2(0));
    Tap("CloseSkins");
    EXPECT_TRUE(Joystick::IsRigEnabled());
}

TEST_F(SkinsTest, ADamagedRecordIsSetAsideAndAnUnknownSkinGivesWayToTheFirst) {
    // Nothing at all, text cut off in the middle, a wrong outer type and a wrong element type.
    for (const std::string damaged : {"", "{\"OwnedSk", "[1]", R"({"OwnedSkins":[4]})"}) {
        Store("CustomizationsData", damaged);
        LaunchAtLevel(1);
        EXPECT_TRUE(Wears(kBlue));
        // The default tells a record that was never set aside from one that was.
        EXPECT_EQ(Prefs::GetString("CustomizationsData.unreadable", "none"), damaged);
    }
    // The record is readable although it lacks the list of watched videos. The unknown skin gives
    // way to blue, while CANDY stays owned.
    Store("CustomizationsData", R"({"OwnedSkins":["GONE","CANDY"],"CurrentSkin":"GONE"})");
    Launch();
    EXPECT_TRUE(Wears(kBlue));
    EXPECT_TRUE(content->skins->HasSkin("CANDY"));
}

TEST_F(SkinsTest, EverySkinHasItsIcon) {
    Boot();
    for (const auto& skin : content->skins->Skins) {
        // Reading a missing asset throws, so this names each skin whose icon file is not there.
        EXPECT_NO_THROW(assets::ReadText("icons/" + skin->IconShop.name + ".svg")) << skin->ID;
    }
}

}  // namespace

}  // namespace coil
