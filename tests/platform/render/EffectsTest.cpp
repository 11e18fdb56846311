/*
 * Checks that particles and figure animations depend on the time gone by and not on being drawn.
 * Particles are read by gathering those in flight, and a figure through its current playback.
 * Stopping, switching off and pausing each have to leave a different remainder behind.
 */
#include "platform/render/FigureRenderer.h"
#include "platform/render/ParticleEffect.h"
#include "support/EngineTest.h"

namespace coil {
namespace {

class EffectsTest : public EngineTest {
protected:
    ParticleEffect& Effect(const ParticleStyle& style) {
        return Object::Create("Effect").Add<ParticleEffect>(MakeStyle(style));
    }
    std::vector<Particle> InFlight() {
        std::vector<Particle> particles;
        ParticleEffect::Gather(LayerMask::All(), particles);
        return particles;
    }
};

TEST_F(EffectsTest, ABurstFliesOnFromWhereItWasPlayedThoughNothingWasDrawn) {
    // With these values a particle is at 4 * 0.5 - 8 * 0.5² / 2 = 1 after half a second, straight
    // up from the origin although the effect has since moved to 50.
    ParticleEffect& effect = Effect({.burst = 5, .lifetime{1, 1}, .spread = 0, .speed{4, 4}, .gravity = 8});
    effect.Play();
    effect.Owner().SetPosition({50, 0, 0});
    Seconds(0.5f);
    ASSERT_EQ(InFlight().size(), 5u);
    EXPECT_LT(Distance(InFlight()[0].position, kUp), 0.01f);
    EXPECT_TRUE(effect.IsPlaying());

    // Playing again adds to what is still flying, so 5 and 5 make 10.
    effect.Play();
    EXPECT_EQ(InFlight().size(), 10u);
    Seconds(1.1f);
    EXPECT_TRUE(InFlight().empty());
    EXPECT_FALSE(effect.IsPlaying());
}

TEST_F(EffectsTest, AStreamOutlivesItsStopButNotItsObject) {
    ParticleEffect& effect = Effect({.rate = 20, .lifetime{1, 1}});
    effect.Play();
    Seconds(30);
    // 20 a second that live for 1 second keep 20 in flight, however long it runs. One more or less
    // may be just coming or going.
    EXPECT_NEAR(InFlight().size(), 20, 1);
    effect.Stop();
    Seconds(0.5f);
    EXPECT_NEAR(InFlight().size(), 10, 1);
    // Stopping lets the rest live out their time; switching the object off removes them at once.
    effect.Owner().SetActive(false);
    effect.Owner().SetActive(true);
    EXPECT_TRUE(InFlight().empty());
}

TEST_F(EffectsTest, AFigureHoldsItsPoseAndGoesOnFromThere) {
    const auto figure = std::make_shared<Figure>(Figure{.clips = {{"Idle"}, {"Run"}}});
    FigureRenderer& renderer = Object::Create("Runner").Add<FigureRenderer>(figure, nullptr);
    Seconds(0.3f);
    renderer.CrossFade("Run", 1);
    // Half of a cross-fade of 1 second, hence the weight of 0.5 below.
    Seconds(0.5f);
    const float progress = renderer.CurrentPlayback().progress;
    renderer.SetAnimating(false);
    // Time that passes during the pause must not count: with it the fade would long be over.
    Seconds(2.3f);
    renderer.SetAnimating(true);
    EXPECT_NEAR(renderer.CurrentPlayback().progress, progress, 0.001f);
    EXPECT_NEAR(renderer.CurrentPlayback().weight, 0.5f, 0.001f);
    EXPECT_EQ(renderer.CurrentClip(), "Run");
}

}  // namespace
}  // namespace coil
