/*
 * Steers the snake round in a circle, closes the loop across its own body and checks what has been
 * caught. The circle is sized from the snake's current length, so bait can be placed only after
 * the launch, when that length is known. Bait positions are relative to the circle's middle.
 */
#include "crowd/Eatable.h"
#include "economy/eggs/Egg.h"
#include "economy/eggs/EggMetaController.h"
#include "platform/ui/FloatingNumber.h"
#include "support/FieldTest.h"

namespace coil {
namespace {

class LoopTest : public FieldTest {
protected:
    // Of a loop that takes seven tenths of the body. Its middle is that far to the left of the head.
    float Radius() const { return 0.7f * TheSnake().length * TheSnake().snakeBodies.size() / (2 * kPi); }
    Vec3 Middle() const { return -kRight * Radius(); }

    // Three quarters round, and then straight across the body.
    void CloseLoop() {
        // 280 degrees of a circle that takes 0.7 of the body use up about 0.54 of it, and the
        // straight run of 1.3 radii another 0.14. Together that is less than the whole body, so
        // there is still some left to cross.
        SteerRound(Radius(), 280);
        Steer({0.6f, 1});
        // Distance over speed, so the run covers the same 1.3 radii at every upgrade level.
        Seconds(1.3f * Radius() / Movement().speed);
        LetGo();
        Seconds(0.2f);
    }
};

TEST_F(LoopTest, CatchesWhatIsInsideAndOnlyThatAtAnySizeAndFrameRate) {
    for (const int level : {0, 10, 30}) {
        for (const float fps : {30, 60, 144}) {
            SCOPED_TRACE(fmt::format("level {} at {} fps", level, fps));
            store = std::make_shared<MemoryStore>();
            StoreUpgrades(level, level, level);
            frameSeconds = 1 / fps;
            LaunchOnField();
            for (const float angle : {0, 90, 180, 270}) {
                const Vec3 spoke = TurnAboutY(angle) * kForward * Radius();
                // On each of four spokes one bait lies well inside the circle, at 0.35 of the
                // radius, and one outside it, at 1.3.
                AddBait(Middle() + spoke * 0.35f).money = 5;
                AddBait(Middle() + spoke * 1.3f);
            }
            CloseLoop();
            // Four entries of 5, one for each inner bait. An outer bait in the belly would make a
            // fifth entry.
            EXPECT_EQ(Belly().bones, std::vector(4, 5));
        }
    }
}

TEST_F(LoopTest, AnOpenLoopCatchesNothing) {
    LaunchOnField();
    AddBait(Middle());
    // Stops short of the crossing that CloseLoop makes, so the bait in the middle is surrounded
    // but not enclosed.
    SteerRound(Radius(), 250);
    Seconds(0.2f);
    EXPECT_EQ(Bones(), 0);
}

TEST_F(LoopTest, TheLastBiteMayOverfillTheBellyAndTheRestAreRefused) {
    LaunchOnField();
    Belly().AddValue(14, 14);
    for (const float x : {-0.5f, 0.0f, 0.5f}) AddBait(Middle() + kRight * x).space = 4;
    CloseLoop();
    // The first bite takes the belly from 14 to 18. A second would have made it 22.
    EXPECT_EQ(Bones(), 18);
    EXPECT_TRUE(std::ranges::any_of(World::FindAll<FloatingNumber>(),
                                    [](auto sign) { return sign->Owner().Name() == "BellyFull"; }));
}

TEST_F(LoopTest, BitesAToughCreatureOnceAndCollectsAnEggThatHasNoParent) {
    LaunchOnField();
    Eatable& tough = AddBait(Middle());
    tough.life = 3;
    const Ref<Egg> egg = EggMetaController::Require().config->eggPrefab.Copy({.position = kField + Middle()});
    egg->eggDistance = 0;
    Seconds(1.5f);
    CloseLoop();
    // One closed loop costs one life, even though the creature stays inside while the loop closes.
    EXPECT_EQ(tough.life, 2);
    // The reference turns false once the egg it pointed to is gone.
    EXPECT_FALSE(egg);
}

}  // namespace

}  // namespace coil
