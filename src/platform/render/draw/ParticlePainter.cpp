#include "platform/render/draw/ParticlePainter.h"

namespace coil {
namespace {

using Shape = ParticleStyle::Shape;

constexpr float kConfettiWidth = 0.6f;
// Confetti flips over this much faster than it spins.
constexpr float kFlutter = 1.7f;
// The share of its distance by which a particle may slide toward the camera.
constexpr float kRingSlide = 0.008f;
constexpr float kLongestSlide = 0.2f;

// Half the particle's width and height. Rings lie level, and the others face the camera.
std::pair<Vec3, Vec3> AxesOf(const View& view, const Particle& particle) {
    if (particle.shape == Shape::Ring) return {kRight, kForward};
    if (particle.shape == Shape::Ball || particle.shape == Shape::Glow) return {view.right, view.up};
    const float c = std::cos(particle.spin), s = std::sin(particle.spin);
    const float flip =
        particle.shape == Shape::Confetti ? kConfettiWidth * std::cos(particle.spin * kFlutter) : 1;
    return {view.right * c + view.up * s, (view.up * c - view.right * s) * flip};
}

}  // namespace

void ParticlePainter::Draw(const View& view) {
    ParticleEffect::Gather(view.camera.sees, particles);
    for (const Particle& particle : particles) Add(view, particle);
    billboards.Flush(view);
}

void ParticlePainter::Add(const View& view, const Particle& particle) {
    const Vec3 center = particle.position - view.origin;
    const float radius = std::abs(particle.size) / 2;
    if (radius == 0 || !view.Reaches(center, radius)) return;
    // Sliding toward the camera changes nothing on screen, but keeps the ground from cutting into it.
    const float nearer =
        1 - (particle.shape == Shape::Ring ? kRingSlide : std::min(radius / Length(center), kLongestSlide));
    const auto [across, upward] = AxesOf(view, particle);
    billboards.Add(center * nearer, across * (radius * nearer), upward * (radius * nearer), particle.color,
                   static_cast<float>(particle.shape));
}

}  // namespace coil
