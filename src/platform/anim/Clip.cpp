/*
 * Works out poses from a list of steps: the builder methods append them, and Sample writes the
 * values they have at a given time. Nothing is remembered between samples, so a clip can be played
 * forward, backward or from any point.
 */
#include "platform/anim/Clip.h"

#include "platform/ui/Graphics.h"

namespace coil {
namespace {

// Runs from 0 to 1, with a peak of about 1.1 near t = 0.58.
float OutBack(float t) {
    constexpr float kOvershoot = 1.7f;
    const float u = t - 1;
    return 1 + u * u * ((kOvershoot + 1) * u + kOvershoot);
}

// Custom steps never share a channel, as nothing tells what their functions set.
bool SameChannel(const Clip::Step& a, const Clip::Step& b) {
    return a.property == b.property && a.property != Clip::Property::Custom && a.target == b.target;
}

void Apply(const Clip::Step& step, Vec3 value) {
    // Has to come before the target check, because a Drive step has no target.
    if (step.apply) return step.apply(value);
    if (!step.target) return;
    switch (step.property) {
        case Clip::Property::Position: return step.target->SetLocalPosition(value);
        case Clip::Property::Rotation: return step.target->SetLocalRotation(FromEuler(value));
        default: return step.target->SetLocalScale(value);
    }
}

}  // namespace

float Eased(Ease ease, float t) {
    t = Clamp01(t);
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::In: return t * t;
        case Ease::Out: return 1 - (1 - t) * (1 - t) * (1 - t);
        case Ease::InOut: return t * t * (3 - 2 * t);
        case Ease::OutBack: return OutBack(t);
        // The end is an exact 0, which the sine of a rounded pi would miss.
        case Ease::Pulse: return t < 1 ? std::sin(kPi * t) : 0;
        case Ease::Wave: return t < 1 ? std::sin(2 * kPi * t) : 0;
    }
    return t;
}

Clip& Clip::Move(Object& target, Vec3 from, Vec3 to, Timing timing) {
    steps.push_back({Property::Position, target, from, to, timing});
    return *this;
}

Clip& Clip::Turn(Object& target, Vec3 from, Vec3 to, Timing timing) {
    steps.push_back({Property::Rotation, target, from, to, timing});
    return *this;
}

Clip& Clip::Scale(Object& target, Vec3 from, Vec3 to, Timing timing) {
    steps.push_back({Property::Scale, target, from, to, timing});
    return *this;
}

Clip& Clip::Scale(Object& target, float from, float to, Timing timing) {
    return Scale(target, Vec3(from), Vec3(to), timing);
}

Clip& Clip::Fade(CanvasGroup& target, float from, float to, Timing timing) {
    // OutBack overshoots, so a fade from 0 to 1 would otherwise reach about 1.1.
    const auto apply = [group = Ref(target)](Vec3 value) { group->alpha = Clamp01(value.x); };
    steps.push_back({Property::Alpha, target.Owner(), Vec3(from), Vec3(to), timing, apply});
    return *this;
}

Clip& Clip::Drive(std::function<void(float)> apply, float from, float to, Timing timing) {
    const auto applyX = [apply = std::move(apply)](Vec3 value) { apply(value.x); };
    steps.push_back({Property::Custom, {}, Vec3(from), Vec3(to), timing, applyX});
    return *this;
}

float Clip::Seconds() const {
    float seconds = 0;
    // Steps may overlap, so the latest end counts and not the sum.
    for (const Step& step : steps) seconds = std::max(seconds, step.timing.delay + step.timing.seconds);
    return seconds;
}

void Clip::Sample(float time) const {
    for (auto step = steps.begin(); step != steps.end(); ++step) {
        const Timing& timing = step->timing;
        const auto sharesChannel = [&](const Step& earlier) { return SameChannel(earlier, *step); };
        // A step that is still waiting leaves the value to an earlier one on its channel; the
        // first on a channel holds its from value instead. If one move ends at 0.25 and the next
        // is delayed to 0.5, the object rests at the end of the first in between.
        if (time < timing.delay && std::any_of(steps.begin(), step, sharesChannel)) continue;
        // A step of zero seconds jumps from 0 to 1 when its delay is over.
        const float t = timing.seconds > 0 ? (time - timing.delay) / timing.seconds : time >= timing.delay;
        Apply(*step, step->from + (step->to - step->from) * Eased(timing.ease, t));
    }
}

}  // namespace coil
