/*
 * Checks the timing of tweens and the rules by which an animator changes state. Time is advanced
 * by hand, so values can be compared at exact points within a step.
 */
#include "platform/anim/Animator.h"
#include "platform/anim/Tween.h"
#include "support/EngineTest.h"

namespace coil {
namespace {

using AnimationTest = EngineTest;

TEST_F(AnimationTest, ATweenRunsItsStepsInTurnAndRewindsFromWhereItStands) {
    Object& box = Object::Create("Box");
    Tween& tween =
        box.Add<Tween>(Clip().Scale(box, 1, 2, {1, Ease::Linear}).Scale(box, 2, 6, {1, Ease::Linear, 1}));
    tween.Play();
    Seconds(0.5f);
    EXPECT_NEAR(box.LocalScale().x, 1.5f, 1e-3f);
    Seconds(1);
    EXPECT_NEAR(box.LocalScale().x, 4, 1e-3f);
    // Playback stands at 1.5 seconds, halfway from 2 to 6. The way back takes as long: after 1.4
    // seconds it still runs, after 1.6 it is over.
    tween.Rewind();
    Seconds(1.4f);
    EXPECT_TRUE(tween.IsPlaying());
    Seconds(0.2f);
    EXPECT_FALSE(tween.IsPlaying());
    EXPECT_EQ(box.LocalScale().x, 1);
}

TEST_F(AnimationTest, AnUnusableTriggerIsDroppedWhileABoolWaitsForItsState) {
    Object& panel = Object::Create("Panel");
    panel.SetActive(false);
    Animator& animator =
        panel.Add<Animator>()
            .AddParameter("IsShaking", false)
            .AddState({.name = "Hidden"})
            .AddState({.name = "Entering", .clip = Clip().Scale(panel, 0, 1), .next = "Shown"})
            .AddState({.name = "Shown"})
            .AddState({.name = "Shaking"})
            .OnTrigger("Show", "Entering", {"Hidden"})
            .OnTrigger("Hide", "Hidden", {"Entering", "Shown"})
            .OnBool("IsShaking", true, "Shaking", {"Shown"});
    panel.SetActive(true);

    // Hidden does not accept this trigger. If it were kept, it would fire as soon as Entering is
    // reached and hide the panel again.
    animator.SetTrigger("Hide");
    animator.SetTrigger("Show");
    // Shaking can be entered from Shown alone, so the value has to wait until Entering has run
    // out.
    animator.Set("IsShaking", true);
    Frames(2);
    EXPECT_EQ(animator.CurrentState(), "Entering");
    Seconds(1);
    EXPECT_EQ(animator.CurrentState(), "Shaking");
    EXPECT_THROW(animator.SetTrigger("Shwo"), Error);
}

}  // namespace
}  // namespace coil
