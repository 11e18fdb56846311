#include "content/meta/MetaTuning.h"
#include "meta/BoardTest.h"
#include "meta/MetaMoneyGeneratorController.h"
#include "meta/SingleDragableObject.h"

namespace coil {
namespace {

class IncomeTest : public BoardTest {
protected:
    int IncomeOf(int level) const { return content->meta->eggs[level - 1]->GetMoneyPerTime(); }
    int Period() const { return static_cast<int>(content->meta->incomePeriod); }

    // What a return after so many seconds pays, through the panel if it comes.
    int PaidAfter(int absence, bool withPanel) {
        CloseBoard();
        now += absence;
        const int before = Coins();
        OpenBoard();
        EXPECT_EQ(IsShowing("AwayIncome"), withPanel) << absence;
        if (withPanel) Tap("CollectEggIncome");
        EXPECT_FALSE(FindButton("CollectEggIncome"));
        Seconds(2);
        return Coins() - before;
    }
};

TEST_F(IncomeTest, TheOpenBoardPaysForTheEggsThatAreThere) {
    StoreBoard({{0, 3}, {1, 3}});
    Store("eggInventory", 1);
    LaunchOnBoard();
    Drag(0, 1);
    // This lists the eggs anew while the merging pair still exists.
    Tap("SpawnEgg");
    Seconds(Period());
    const int paid = IncomeOf(4) + IncomeOf(1);
    EXPECT_EQ(Coins(), paid);
    CloseBoard();
    Seconds(Period());
    EXPECT_EQ(Coins(), paid);
}

TEST_F(IncomeTest, AnAbsencePaysHalfOfItsWholePeriodsUpToTheCap) {
    StoreBoard({{0, 2}});
    LaunchOnBoard();
    EXPECT_EQ(Prefs::GetString("exitTime"), "2024 3 7 9 5 0");
    const int cap = content->meta->awayCap;
    EXPECT_EQ(PaidAfter(Period() * 8 - 1, false), 3 * IncomeOf(2));
    EXPECT_EQ(PaidAfter(Period() * 21, true), 10 * IncomeOf(2));
    EXPECT_EQ(PaidAfter(cap * 100, true), cap / Period() / 2 * IncomeOf(2));
    EXPECT_EQ(PaidAfter(-cap, false), 0);
}

TEST_F(IncomeTest, UnclaimedIncomeIsDroppedAndLargeSumsSaturate) {
    StoreBoard({{0, 12}});
    Store("exitTime", "1 1 1 0 0 0");
    LaunchOnBoard();
    EXPECT_TRUE(IsShowing("AwayIncome"));
    EXPECT_EQ(The<MetaMoneyGeneratorController>().GetOfflineGeneratedMoneyAmount(), INT_MAX);
    EXPECT_EQ(PaidAfter(0, false), 0);
}

}  // namespace
}  // namespace coil
