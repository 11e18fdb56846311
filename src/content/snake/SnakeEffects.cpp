/*
 * Describes the particle effects around the snake, one function for each style. A style with a
 * burst throws its particles out at once, for a single event; one with a rate keeps emitting, for
 * a state that lasts. The functions hold no state and only pass numbers to MakeStyle. Fields left
 * out keep the defaults of ParticleStyle, and the ones given must follow the order of its
 * declaration.
 */
#include "content/snake/SnakeEffects.h"

#include "content/kit/Theme.h"

namespace coil::snake_effects {
namespace {

using Shape = ParticleStyle::Shape;

}  // namespace

StylePtr LoopClosed() {
    return MakeStyle({.shape = Shape::Star,
                      .burst = 8,
                      .lifetime = {0.3f, 0.5f},
                      .radius = 0.8f,
                      .spread = 40,
                      .speed = {0.3f, 0.9f},
                      .size = {0.12f, 0.22f}});
}

StylePtr Feast() {
    // Thrown straight up at 4 against a gravity of 5, a piece would stop after 0.8 seconds even
    // without drag. That is within the longest lifetime of 1, so confetti can be seen to rise and
    // then sink.
    return MakeStyle({.shape = Shape::Confetti,
                      .burst = 36,
                      .lifetime = {0.6f, 1},
                      .radius = 0.5f,
                      .spread = 55,
                      .speed = {2, 4},
                      .gravity = 5,
                      .drag = 1.5f,
                      .size = {0.08f, 0.14f},
                      .endSize = 0.4f,
                      .colors = {kWhite, theme::kCoin, theme::kRed, theme::kPurple}});
}

StylePtr LevelUp() {
    // Gravity alone would need 1 to 1.75 seconds to stop stars this fast, longer than most of them
    // live. The drag does much of the braking, so they shoot out and then hang.
    return MakeStyle({.shape = Shape::Star,
                      .burst = 20,
                      .lifetime = {0.6f, 1},
                      .radius = 1,
                      .spread = 80,
                      .speed = {8, 14},
                      .gravity = 8,
                      .drag = 2.5f,
                      .size = {0.8f, 1.4f},
                      .colors = {theme::kCoin, kWhite}});
}

StylePtr Fever() {
    // Particles alive at once are about rate times lifetime: 60 x 0.35 to 60 x 0.6, or 21 to 36
    // glows. Raising either number thickens the flame and costs more to draw.
    return MakeStyle({.shape = Shape::Glow,
                      .rate = 60,
                      .lifetime = {0.35f, 0.6f},
                      .radius = 1.2f,
                      .spread = 25,
                      .speed = {3, 6},
                      .size = {1.4f, 2.4f},
                      .colors = {theme::kRed, theme::kVideo, theme::kCoin}});
}

StylePtr SpeedBoost() {
    // By the same sum, some 16 to 27 stars are alive at a time.
    return MakeStyle({.shape = Shape::Star,
                      .rate = 45,
                      .lifetime = {0.35f, 0.6f},
                      .radius = 1.5f,
                      .speed = {1, 3},
                      .size = {0.6f, 1.1f},
                      .colors = {theme::kCoin, kWhite}});
}

StylePtr CapacityBoost() {
    // Few but large: about 8 to 14 rings at a time. They grow towards the end and fade out while
    // doing so, which keeps a wide ring from vanishing abruptly.
    return MakeStyle({.shape = Shape::Ring,
                      .rate = 14,
                      .lifetime = {0.6f, 1},
                      .radius = 1.5f,
                      .spread = 30,
                      .speed = {2, 4},
                      .size = {0.7f, 1.2f},
                      .endSize = 1.4f,
                      .fadesOut = true,
                      .colors = {theme::kPurple, kWhite}});
}

StylePtr BoneDust() {
    // Four specks for one bone. The count stays low because many bones can play this at nearly the
    // same time.
    return MakeStyle({.burst = 4,
                      .lifetime = {0.2f, 0.4f},
                      .radius = 0.04f,
                      .spread = 60,
                      .speed = {0.4f, 0.9f},
                      .gravity = 2,
                      .size = {0.03f, 0.06f}});
}

}  // namespace coil::snake_effects
