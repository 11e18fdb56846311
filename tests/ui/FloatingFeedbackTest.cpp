/*
 * Plays floating numbers, pooled texts and screen labels on a running field and checks where they
 * appear and how large they are. Two tests call EffectsController and TextManager directly. The
 * last one builds a marker and a tag by hand, steers the snake, then compares both with the head's
 * place in the world and on the screen. Each test launches the field first, because the managers,
 * the snake and the screen come from the running game.
 */
#include "content/kit/Kit.h"
#include "platform/core/Screen.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/FloatingNumber.h"
#include "platform/ui/Rect.h"
#include "support/FieldTest.h"
#include "ui/feedback/EffectsController.h"
#include "ui/feedback/Followers.h"
#include "ui/feedback/TextColorAnimation.h"
#include "ui/feedback/TextManager.h"
#include "ui/feedback/UiFeedback.h"
#include "ui/screens/InGameScreen.h"

namespace coil {
namespace {

using FloatingFeedbackTest = FieldTest;

TEST_F(FloatingFeedbackTest, NumbersAreSizedToTheSnakeAndBonesShowAtItsHead) {
    LaunchOnField();
    EffectsController::Require().PlayBoneNumber({}, 3);
    EffectsController::Require().PlayMoneyNumber(kUp, 20);
    const auto numbers = World::FindAll<FloatingNumber>();
    ASSERT_EQ(numbers.size(), 2u);
    // The empty position passed for the bones gives way to the head's, while the money number
    // stays at the point it was given.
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
    // The earlier texts are still busy: the third play needs more than 2 and doubles the pool to
    // 4, the fifth doubles it to 8. After two seconds they are free again, so eight plays fit
    // without growth.
    EXPECT_EQ(poolAfter(2), 2u);
    EXPECT_EQ(poolAfter(1), 4u);
    EXPECT_EQ(poolAfter(2), 8u);
    Seconds(2);
    EXPECT_EQ(poolAfter(8), 8u);
}

TEST_F(FloatingFeedbackTest, LabelsAndMarkersFollowTheSnakeAndAnimate) {
    LaunchOnField();
    Object& head = TheSnake().Owner();
    Object& screen = InGameScreen::instance->Owner();

    LookAtCamera& marker = head.AddChild("Marker").Add<LookAtCamera>();
    marker.follow = head.AddChild("Perch");
    marker.offset = kUp;

    Object& tag = kit::Node(screen, "Tag");
    UpdateUIPosition& pin = tag.Add<UpdateUIPosition>();
    pin.worldObject = head;
    pin.offset = {10, 40};
    pin.canvasRect = screen.Get<Rect>();

    TextColorAnimation& blink = kit::Label(tag, "", {}).Owner().Add<TextColorAnimation>();
    blink.Reset();
    kit::Icon(tag, {}, {});
    UiFeedback& feedback = tag.Add<UiFeedback>();
    feedback.Reset();
    feedback.Setup("Hi", {"bone"});
    feedback.tween = tag.Add<Tween>(Clip().Scale(tag, 0.5f, 1));
    Frames(1);

    feedback.SetAppear(true);
    Steer({1, 0});
    // Long enough to bring the blink close to its transparent end; the check half a second later
    // finds it close to opaque.
    Seconds(0.47f);
    EXPECT_FALSE(marker.Owner().Parent());
    EXPECT_LT(Distance(marker.Owner().Position(), head.Position() + kUp), 0.001f);
    EXPECT_LT(Distance(marker.Owner().Forward(), Camera::Main()->Owner().Forward()), 0.001f);
    EXPECT_EQ(marker.Owner().LocalScale(), head.LocalScale());
    const Vec2 headOnScreen = Camera::Main()->WorldToScreen(head.Position());
    EXPECT_LT(Distance(Canvas::ScreenPointOf(tag), headOnScreen + pin.offset * Canvas::PixelsPerUnit()),
              0.1f);
    EXPECT_EQ(blink.text->GetText(), "Hi");
    EXPECT_NEAR(blink.text->color.a, 0, 0.05f);
    EXPECT_FLOAT_EQ(tag.LocalScale().x, 1);

    feedback.SetAppear(true);
    // Asking for the state the feedback is already in must not start the tween again.
    EXPECT_FALSE(feedback.tween->IsPlaying());
    feedback.SetAppear(false);
    Seconds(0.5f);
    EXPECT_NEAR(blink.text->color.a, 1, 0.1f);
    EXPECT_FLOAT_EQ(tag.LocalScale().x, 0.5f);

    // Far above the head, the tag stays whole on the screen, and out from under the bars at its top.
    tag.Get<Rect>()->size = {100, 40};
    pin.offset = {0, 2000};
    Frames(1);
    const Vec2 tagOnScreen = Canvas::ScreenPointOf(tag);
    // Half the tag as it is drawn: 100 by 40 units at the hidden scale of 0.5 makes 50 by 20, so
    // 25 by 10 to each side of the centre.
    const Vec2 half = Vec2(25, 10) * Canvas::PixelsPerUnit();
    EXPECT_LE(tagOnScreen.y + half.y, Screen::Size().y + 0.01f);
    for (const Area& part : Canvas::Covered(&tag)) {
        EXPECT_FALSE(part.Overlaps({tagOnScreen - half, tagOnScreen + half})) << "under the interface";
    }
}

}  // namespace

}  // namespace coil
