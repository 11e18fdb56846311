#include "platform/render/ParticleEffect.h"

#include <utility>

#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/scene/Roster.h"

namespace coil {
namespace {

// Radians a second.
constexpr float kFastestSpin = 9;
// A particle swells to its size in this share of its life, so that it does not pop in.
constexpr float kSwellShare = 0.08f;
constexpr float kLeastDrag = 0.01f;

float Within(RandomStream& random, Vec2 range) {
    return random.Range(range.x, range.y);
}

// Evenly spread over a cone about +z.
Vec3 InCone(RandomStream& random, float degrees) {
    const float along = random.Range(std::cos(Radians(degrees)), 1);
    const float around = random.Range(0, 2 * kPi);
    const float out = std::sqrt(std::max(0.0f, 1 - along * along));
    return {out * std::cos(around), out * std::sin(around), along};
}

// How far a particle has come under gravity and drag.
Vec3 Flown(const ParticleStyle& style, Vec3 velocity, float age) {
    if (style.drag < kLeastDrag) return velocity * age + kDown * (style.gravity * age * age / 2);
    const float coasted = (1 - std::exp(-style.drag * age)) / style.drag;
    return velocity * coasted + kDown * (style.gravity * (age - coasted) / style.drag);
}

}  // namespace

std::vector<ParticleEffect::Emission> ParticleEffect::emissions;

ParticleEffect::ParticleEffect(StylePtr style) : style(std::move(style)) {}

void ParticleEffect::OnEnabled() {
    if (playsWhenEnabled) Play();
}

void ParticleEffect::Play() {
    // It need not be running yet: a neighbour that wakes first may play it.
    if (!IsEnabled() || !Owner().IsActiveInScene()) return;
    streamedUntil = nextDue = Time::Now();
    streamedAt = Owner().Position();
    if (style->burst > 0) {
        Emit(style->burst, Time::Now(), streamedAt);
        burstEnd = Time::Now() + style->lifetime.y;
    }
    if (style->rate > 0 && !std::exchange(streaming, true)) Roster<ParticleEffect>::Join(*this);
}

void ParticleEffect::Stop() {
    burstEnd = 0;
    if (std::exchange(streaming, false)) Roster<ParticleEffect>::Leave(*this);
}

void ParticleEffect::Clear() {
    Stop();
    ++clearings;
}

bool ParticleEffect::IsPlaying() const {
    return streaming || Time::Now() < burstEnd;
}

void ParticleEffect::Gather(LayerMask layers, std::vector<Particle>& particles) {
    for (ParticleEffect* effect : Roster<ParticleEffect>::Members()) effect->CatchUpStream();
    std::erase_if(emissions, std::mem_fn(&Emission::IsOver));
    particles.clear();
    for (const Emission& emission : emissions) {
        if (layers.Contains(emission.effect->Owner().GetLayer())) emission.AddParticles(particles);
    }
}

void ParticleEffect::Emit(int count, double time, Vec3 position) {
    // When nothing is drawn, nobody else tidies up.
    if (emissions.size() == emissions.capacity()) std::erase_if(emissions, std::mem_fn(&Emission::IsOver));
    const std::uint64_t seed = std::uint64_t{Id().slot} << 32 | emitted++;
    emissions.push_back(
        {this, clearings, time, {position, Owner().Rotation()}, Owner().Scale().x, startColor, seed, count});
}

// Emits what has fallen due since the last drawing, along the way that the object has come.
void ParticleEffect::CatchUpStream() {
    const double now = Time::Now();
    const double gap = now - streamedUntil;
    const Vec3 position = Owner().DrawMatrix()[3];
    const bool wayIsKnown = gap > 0 && gap <= Time::kLongestFrame;
    for (nextDue = std::max(nextDue, now - style->lifetime.y); nextDue <= now; nextDue += 1.0 / style->rate) {
        const float share = wayIsKnown ? static_cast<float>((nextDue - streamedUntil) / gap) : 1;
        Emit(1, nextDue, Lerp(streamedAt, position, share));
    }
    streamedUntil = now;
    streamedAt = position;
}

bool ParticleEffect::Emission::IsOver() const {
    return !effect || effect->clearings != clearings || Time::Now() - time >= effect->style->lifetime.y;
}

void ParticleEffect::Emission::AddParticles(std::vector<Particle>& particles) const {
    const ParticleStyle& style = *effect->style;
    const auto age = static_cast<float>(Time::Now() - time);
    const Quat aim = pose.rotation * LookAlong(style.direction);
    RandomStream random(seed);
    for (int i = 0; i < count; ++i) {
        // Every number is drawn, for the dead too, so that each particle gets the same ones every frame.
        const float lifetime = Within(random, style.lifetime);
        const Vec3 start = random.InUnitSphere() * style.radius;
        const Vec3 heading = aim * InCone(random, style.spread);
        const Vec3 velocity = heading * Within(random, style.speed);
        const float size = Within(random, style.size);
        const float spin = random.Range(-kFastestSpin, kFastestSpin) * (age + 1);
        Color tint = color;
        if (!style.colors.empty()) {
            tint = tint * random.Pick(style.colors);
        }
        if (age >= lifetime) continue;

        const float lived = age / lifetime;
        // Shrinking starts slowly and growing starts fast, so that a particle is large for most of its life.
        const float change = style.endSize < 1 ? lived * lived : lived * (2 - lived);
        const float growth = Lerp(1.0f, style.endSize, change) * Lerp(0.5f, 1.0f, lived / kSwellShare);
        if (style.fadesOut) tint.a *= 1 - lived * lived;
        particles.push_back({pose.position + (start + Flown(style, velocity, age)) * scale,
                             size * growth * scale, tint, spin, style.shape});
    }
}

}  // namespace coil
