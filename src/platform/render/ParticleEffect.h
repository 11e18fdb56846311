#pragma once

#include <memory>
#include <vector>

#include "platform/core/Color.h"
#include "platform/scene/Object.h"

namespace coil {

// Each `Vec2` is a range to draw from. Lengths and speeds scale with the effect's object, on x.
struct ParticleStyle {
    enum class Shape { Ball, Glow, Star, Confetti, Ring };

    Shape shape = Shape::Ball;
    // So many at once on `Play`, and then so many a second until `Stop`.
    int burst = 0;
    float rate = 0;
    Vec2 lifetime{0.4f, 0.8f};
    // They start within this radius, and fly at most `spread` degrees off the direction.
    float radius = 0;
    Vec3 direction = kUp;
    float spread = 180;
    Vec2 speed{2, 4};
    float gravity = 0;
    // How fast they slow down, per second.
    float drag = 0;
    Vec2 size{0.15f, 0.3f};
    // The size at the end of a life, as a share of the first.
    float endSize = 0;
    bool fadesOut = false;
    // Each takes one of these, times the effect's start colour.
    std::vector<Color> colors{kWhite};
};

// Particles stay where they were emitted when the object moves on, and vanish when it is deactivated.
// An effect costs nothing while it is not playing, or while nothing is drawn.
class ParticleEffect : public Component {
public:
    explicit ParticleEffect(std::shared_ptr<const ParticleStyle> style);

    // Starts over, and leaves the particles in flight alone.
    void Play();
    // Emits no more.
    void Stop();
    // Stops, and removes the particles in flight.
    void Clear();
    // From `Play` until `Stop`, or until a burst's last particle has died.
    bool IsPlaying() const;

    Color startColor = kWhite;
    bool playsWhenEnabled = false;
};

}  // namespace coil
