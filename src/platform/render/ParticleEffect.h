#pragma once

#include <memory>
#include <vector>

#include "platform/core/Color.h"
#include "platform/scene/Object.h"

namespace coil {

// Each `Vec2` is a range to draw from. Lengths and speeds scale with the effect's object, on x.
struct ParticleStyle {
    // A ring lies level; the others face the camera.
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

using StylePtr = std::shared_ptr<const ParticleStyle>;

inline StylePtr MakeStyle(ParticleStyle style) {
    return std::make_shared<const ParticleStyle>(std::move(style));
}

// A particle as it is to be drawn.
struct Particle {
    Vec3 position;
    // Its width.
    float size;
    Color32 color;
    // In radians.
    float spin;
    ParticleStyle::Shape shape;
};

// Particles stay where they were emitted when the object moves on, and vanish when it is deactivated.
// An effect costs nothing while it is not playing, or while nothing is drawn.
class ParticleEffect : public Component {
public:
    explicit ParticleEffect(StylePtr style);
    ~ParticleEffect() override { Stop(); }

    // Starts over, and leaves the particles in flight alone.
    void Play();
    // Emits no more.
    void Stop();
    // Stops, and removes the particles in flight.
    void Clear();
    // From `Play` until `Stop`, or until a burst's last particle has died.
    bool IsPlaying() const;

    // Replaces `particles` with those that are in flight now, on the layers asked for.
    static void Gather(LayerMask layers, std::vector<Particle>& particles);

    void OnEnabled() override;
    void OnDisabled() override { Clear(); }

    Color startColor = kWhite;
    bool playsWhenEnabled = false;

private:
    // Particles that set off together. Their whole flight follows from this, so none is ever stepped.
    struct Emission {
        Ref<ParticleEffect> effect;
        int clearings;
        double time;
        Pose pose;
        float scale;
        Color color;
        std::uint64_t seed;
        int count;

        bool IsOver() const;
        void AddParticles(std::vector<Particle>& particles) const;
    };

    void Emit(int count, double time, Vec3 position);
    void CatchUpStream();

    static std::vector<Emission> emissions;

    StylePtr style;
    double burstEnd = 0;
    bool streaming = false;
    // When and where the stream was last brought up to date, and when its next particle is due.
    double streamedUntil = 0;
    Vec3 streamedAt{};
    double nextDue = 0;
    int clearings = 0;
    std::uint32_t emitted = 0;
};

}  // namespace coil
