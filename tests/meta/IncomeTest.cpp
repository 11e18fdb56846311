/*
 * Checks what eggs earn while the board is open, what an absence pays, and that the labels
 * announcing income stay clear of neighbouring eggs. Absences are simulated by moving the clock
 * while the board is closed, and payment is measured as the difference in coins. Expected sums
 * come from the tuning content, so a change of balance there does not by itself break the tests.
 */
#include "content/meta/MetaTuning.h"
#include "meta/BoardTest.h"
#include "meta/DragController.h"
#include "meta/MetaMoneyGeneratorController.h"
#include "meta/SingleDragableObject.h"
#include "platform/render/Camera.h"
#include "platform/render/Mesh.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Rect.h"

namespace coil {
namespace {

class IncomeTest : public BoardTest {
protected:
    // Levels count from 1 and the array from 0, so level 4 is read at index 3.
    int IncomeOf(int level) const { return content->meta->eggs[level - 1]->GetMoneyPerTime(); }
    int Period() const { return static_cast<int>(content->meta->incomePeriod); }

    // What a return after so many seconds pays, through the panel if it comes.
    int PaidAfter(int absence, bool withPanel) {
        // The board has to be closed before the clock moves, or the time would not count as an
        // absence.
        CloseBoard();
        now += absence;
        const int before = Coins();
        OpenBoard();
        EXPECT_EQ(IsShowing("AwayIncome"), withPanel) << absence;
        if (withPanel) Tap("CollectEggIncome");
        // Holds in both cases: collecting takes the button away, and without the panel there must
        // be none.
        EXPECT_FALSE(FindButton("CollectEggIncome"));
        Seconds(2);
        return Coins() - before;
    }
};

// A label is drawn over everything, so even at the height of its pop it has to keep off the other eggs.
// Its whole box counts, however short the amount in it.
TEST_F(IncomeTest, NoEggsLabelCoversAnotherEgg) {
    Eggs full;
    // Fills all twelve places with levels 1 to 12, so each level's shell and label are part of the
    // check.
    for (int place = 0; place < 12; ++place) full[place] = place + 1;
    for (const Vec2& size : {Vec2(540, 960), Vec2(405, 945), Vec2(768, 1024)}) {
        SCOPED_TRACE(testing::Message() << size.x << "x" << size.y);
        // Set before the launch, so that the game starts up with this screen shape.
        setup.screenSize = size;
        StoreBoard(full);
        LaunchOnBoard();
        const Camera& camera = *The<DragController>().DragCamera;
        const auto eggs = World::FindAll<SingleDragableObject>();
        ASSERT_EQ(eggs.size(), 12u);
        float biggest = 0;
        for (const Ref<SingleDragableObject> egg : eggs) egg->GenerateMoney();
        // All labels start together, so the first one is enough to find the peak scale. A frame
        // passes after each sample.
        for (int frame = 0; frame < 40; ++frame, Frames(1)) {
            biggest = std::max(biggest, eggs[0]->_moneyEffectText->Owner().LocalScale().x);
        }
        ASSERT_GT(biggest, 1) << "the labels pop";
        for (const Ref<SingleDragableObject> egg : eggs) {
            const Object& label = egg->_moneyEffectText->Owner();
            const Object& sign = *label.Parent();
            // Half the label's size in world units at its largest. A width of 100 with a peak of
            // 1.5, a unit of 0.01 and a sign scale of 1 gives 0.75.
            const Vec2 half =
                0.5f * biggest * label.Get<Rect>()->size * sign.Get<WorldCanvas>()->unit * sign.Scale().x;
            const Vec3 right = camera.Owner().Rotation() * kRight, up = camera.Owner().Rotation() * kUp;
            // Starts inside out, so that the first corner replaces both limits.
            Area box{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
            for (const float x : {-half.x, half.x}) {
                for (const float y : {-half.y, half.y}) {
                    // The corners are laid out along the camera's own right and up, and then
                    // projected to get the box on the screen.
                    const Vec2 corner(camera.WorldToScreen(sign.Position() + right * x + up * y));
                    box = {glm::min(box.min, corner), glm::max(box.max, corner)};
                }
            }
            for (const Ref<SingleDragableObject> other : eggs) {
                if (other == egg) continue;
                const MeshRenderer& shell = *other->_rigTransform->GetInChildren<MeshRenderer>();
                const Mat4 toWorld = shell.Owner().DrawMatrix();
                int covered = 0;
                // Tests the shell's vertices and not its bounding box, whose empty corners could
                // report an overlap that nobody sees.
                for (const Vertex& vertex : shell.mesh->vertices) {
                    const Vec2 seen(camera.WorldToScreen(Vec3(toWorld * Vec4(vertex.position, 1))));
                    covered += box.Contains(seen);
                }
                EXPECT_EQ(covered, 0)
                    << egg->_moneyEffectText->GetText() << " over " << other->_moneyEffectText->GetText();
            }
        }
    }
}

TEST_F(IncomeTest, TheOpenBoardPaysForTheEggsThatAreThere) {
    StoreBoard({{0, 3}, {1, 3}});
    Store("eggInventory", 1);
    LaunchOnBoard();
    Drag(0, 1);
    // This lists the eggs anew while the merging pair still exists.
    Tap("SpawnEgg");
    Seconds(Period());
    // The two eggs of level 3 have become one of level 4, and the spawned one is of level 1.
    // Paying for the merged pair as well would give more.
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
    // One second short of 8 periods leaves 7 whole ones, and half of 7 rounds down to 3. Likewise
    // 21 periods pay for 10.
    EXPECT_EQ(PaidAfter(Period() * 8 - 1, false), 3 * IncomeOf(2));
    EXPECT_EQ(PaidAfter(Period() * 21, true), 10 * IncomeOf(2));
    EXPECT_EQ(PaidAfter(cap * 100, true), cap / Period() / 2 * IncomeOf(2));
    // A clock that was turned back must neither pay nor take coins.
    EXPECT_EQ(PaidAfter(-cap, false), 0);
}

TEST_F(IncomeTest, UnclaimedIncomeIsDroppedAndLargeSumsSaturate) {
    StoreBoard({{0, 12}});
    // An absence of some two thousand years with a top level egg, to push the sum past the range
    // of int.
    Store("exitTime", "1 1 1 0 0 0");
    LaunchOnBoard();
    EXPECT_TRUE(IsShowing("AwayIncome"));
    EXPECT_EQ(The<MetaMoneyGeneratorController>().GetOfflineGeneratedMoneyAmount(), INT_MAX);
    // Closes the board without collecting. On reopening, the old offer must be gone and no coins
    // paid.
    EXPECT_EQ(PaidAfter(0, false), 0);
}

}  // namespace
}  // namespace coil
