/*
 * Defines the looks of the board's particle effects and hands them to the ParticlesManager as
 * templates. Each style is made once and wrapped by Effect, which sets the layer and decides
 * whether a copy starts by itself. The manager sits on the board, while the parent it is given for
 * the particles belongs to the view and is switched off with it.
 */
#include "content/meta/BoardParticles.h"

#include "content/kit/Theme.h"
#include "foundation/Layers.h"
#include "meta/ParticlesManager.h"
#include "platform/render/ParticleEffect.h"

namespace coil {
namespace {

StylePtr StarPuff() {
    // The one style here with gravity: the stars shoot out fast, are slowed by drag and then fall.
    return MakeStyle({.shape = ParticleStyle::Shape::Star,
                      .burst = 30,
                      .lifetime = {0.6f, 1.1f},
                      .radius = 0.5f,
                      .direction = kForward,
                      .spread = 100,
                      .speed = {6, 12},
                      .gravity = 5,
                      .drag = 2.5f,
                      .size = {0.5f, 1},
                      .colors = {theme::kCoin, kWhite, theme::kSky, theme::kRed}});
}

StylePtr Puff() {
    return MakeStyle({.burst = 18,
                      .lifetime = {0.3f, 0.55f},
                      .radius = 0.5f,
                      .direction = kForward,
                      .spread = 100,
                      .speed = {4, 8},
                      .drag = 4,
                      .size = {0.4f, 0.8f}});
}

StylePtr Dust() {
    return MakeStyle({.burst = 10,
                      .lifetime = {0.3f, 0.5f},
                      .radius = 0.7f,
                      .direction = kForward,
                      .spread = 90,
                      .speed = {2, 4},
                      .drag = 4,
                      .size = {0.25f, 0.5f},
                      .colors = {Color::Hex(0xfff6dd)}});
}

// A steady glow instead of a burst. Its short life of at most 0.35 keeps the trail close behind
// whatever it follows.
StylePtr DragLight() {
    return MakeStyle({.shape = ParticleStyle::Shape::Glow,
                      .rate = 30,
                      .lifetime = {0.25f, 0.35f},
                      .speed = {0, 0.3f},
                      .size = {2.4f, 3},
                      .endSize = 0.6f,
                      .fadesOut = true,
                      .colors = {kWhite.WithAlpha(0.3f)}});
}

Template<ParticleEffect> Effect(std::string name, StylePtr style) {
    // The style is captured by value, so the shared pointer keeps it alive for as long as the
    // template may build effects from it.
    return {std::move(name), [style](Object& root) -> ParticleEffect& {
                // The egg camera draws this layer, so the effects stay bright over the dimmer.
                root.SetLayer(layers::kBoardEgg);
                ParticleEffect& effect = root.Add<ParticleEffect>(style);
                // DragLight has a rate of 30 and runs as soon as it is enabled. The other three
                // name just a burst and wait to be played.
                effect.playsWhenEnabled = style->rate > 0;
                return effect;
            }};
}

}  // namespace

void AddBoardParticles(Object& board, Object& view) {
    ParticlesManager& particles = board.Add<ParticlesManager>();
    particles.ParentTransform = view.AddChild("Particles");
    particles.StarPuffParticles = Effect("StarPuff", StarPuff());
    particles.PuffParticles = Effect("Puff", Puff());
    particles.DustParticles = Effect("Dust", Dust());
    particles.Light = Effect("DragLight", DragLight());
}

}  // namespace coil
