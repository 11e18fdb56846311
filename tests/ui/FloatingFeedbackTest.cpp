#include "platform/ui/FloatingNumber.h"
#include "snake/FieldTest.h"
#include "ui/feedback/EffectsController.h"
#include "ui/feedback/TextManager.h"

namespace coil {
namespace {

using FloatingFeedbackTest = FieldTest;

TEST_F(FloatingFeedbackTest, NumbersAreSizedToTheSnakeAndBonesShowAtItsHead) {
    LaunchOnField();
    EffectsController::Require().PlayBoneNumber({}, 3);
    EffectsController::Require().PlayMoneyNumber(kUp, 20);
    const auto numbers = World::FindAll<FloatingNumber>();
    ASSERT_EQ(numbers.size(), 2u);
    EXPECT_EQ(numbers[0]->Owner().Position(), TheSnake().Owner().Position());
    EXPECT_EQ(numbers[0]->Owner().LocalScale(), Vec3(1.5f * TheSnake().HeadScale()));
    EXPECT_EQ(numbers[1]->Owner().Position(), kUp);
    EXPECT_EQ(numbers[1]->Owner().LocalScale(), Vec3(3 * TheSnake().HeadScale()));
}

TEST_F(FloatingFeedbackTest, TheTextPoolGrowsOnlyWhenAllItsTextsAreBusy) {
    LaunchOnField();
    TextManager& texts = TextManager::Require();
    const auto poolAfter = [&](int plays) {
        for (int i = 0; i < plays; ++i) texts.PlayText("Hi", {}, 40);
        return texts.pool->instantiatedPrefabs.size();
    };
    EXPECT_EQ(poolAfter(2), 2u);
    EXPECT_EQ(poolAfter(1), 4u);
    EXPECT_EQ(poolAfter(2), 8u);
    Seconds(2);
    EXPECT_EQ(poolAfter(8), 8u);
}

}  // namespace

}  // namespace coil
