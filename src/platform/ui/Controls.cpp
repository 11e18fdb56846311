/*
 * Moves and times the controls: a button's squash and its settling, a slider's fill, and a scroll
 * view's drag, glide and spring back. Motion follows the real clock through exponential decay. A
 * drag leaves a speed behind, which `FrameStep` uses up in the frames after it.
 */
#include "platform/ui/Controls.h"

#include <limits>
#include <utility>

#include "platform/core/Time.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/Layout.h"

namespace coil {
namespace {

constexpr float kHeldSquash = 0.92f;
// Rates are per second: what is left of a difference shrinks by e in 1 / rate seconds.
constexpr float kSquashRate = 45;
constexpr float kSpringRate = 11;
constexpr float kSpringRadiansPerSecond = 30;

// A glide covers about its speed divided by this rate: 700 units a second run on for some 200
// units.
constexpr float kGlideRate = 3.5f;
constexpr float kReturnRate = 16;
constexpr float kVelocityRate = 25;
// The share of a drag that still moves the content beyond its end.
constexpr float kOverdragShare = 0.35f;
constexpr float kUnitsPerNotch = 70;
// In canvas units a second. Below the first a list is calm enough to tap on.
constexpr float kGlidingSpeed = 120;
constexpr float kRestingSpeed = 4;

// Decays multiply, so two half steps leave as much as one whole step, whatever the frame rate.
float Decay(float rate, float seconds) {
    return std::exp(-rate * seconds);
}

}  // namespace

void Button::SetHeld(bool value) {
    if (held == value) return;
    // Must come before the two lines below, as `Squash` reads what they change. The new motion
    // then starts at the size now shown, without a jump.
    squashAtChange = Squash();
    changeTime = Time::RealNow();
    held = value;
}

float Button::Squash() const {
    const auto seconds = static_cast<float>(Time::RealNow() - changeTime);
    if (held) return Lerp(kHeldSquash, squashAtChange, Decay(kSquashRate, seconds));
    // A release from 0.92 swings past full size, to about 1.025 after a tenth of a second, and
    // then dies out.
    return 1 +
           (squashAtChange - 1) * Decay(kSpringRate, seconds) * std::cos(kSpringRadiansPerSecond * seconds);
}

void Button::Seen(Vec2 where) {
    const std::uint64_t shown = Parts();
    // A skipped frame, a move or a child switched on or off starts the wait again.
    const bool steady = seenFrame == Time::Frame() - 1 && where == middle && shown == parts;
    if (!steady) settlesAt = Time::RealNow() + kSettleSeconds;
    middle = where;
    parts = shown;
    seenFrame = Time::Frame();
}

bool Button::IsSettled(Vec2 where) const {
    return seenFrame == Time::Frame() && where == middle && Parts() == parts && Time::RealNow() >= settlesAt;
}

std::uint64_t Button::Parts() const {
    std::uint64_t shown = 0;
    const auto children = Owner().Children();
    // One bit for each child, up to the 64 that the number holds; later children are not watched.
    // With the first and third active the result is 5.
    const size_t counted = std::min<size_t>(children.size(), std::numeric_limits<std::uint64_t>::digits);
    for (size_t i = 0; i < counted; ++i) {
        if (children[i]->IsActive()) shown |= std::uint64_t{1} << i;
    }
    return shown;
}

float Slider::Value() const {
    return value;
}

void Slider::SetValue(float newValue) {
    // NaN is caught apart, as comparisons in a clamp cannot be relied on to stop it.
    value = std::isnan(newValue) ? 0 : Clamp01(newValue);
    if (fill) fill->fillAmount = value;
}

void Slider::Start() {
    SetValue(value);
}

void ScrollView::SetVerticalPosition(float value) {
    velocity = 0;
    // 1 is the top and 0 the end: with a range of 400, a value of 0.25 gives an offset of 300.
    SetOffset((1 - Clamp01(value)) * Range());
}

void ScrollView::Drag(float distance) {
    const bool beyondEnd = Offset() < 0 || Offset() > Range();
    if (beyondEnd) distance *= kOverdragShare;
    SetOffset(Offset() + distance);
    const float seconds = Time::RealDelta();
    // Blends the new speed into the old, so one uneven frame does not decide the glide. A frame of
    // no length is left out, as it would divide by zero.
    if (seconds > 0) velocity = Lerp(distance / seconds, velocity, Decay(kVelocityRate, seconds));
    dragged = true;
}

void ScrollView::Roll(float wheelNotches) {
    velocity = 0;
    SetOffset(std::clamp(Offset() - wheelNotches * kUnitsPerNotch, 0.0f, Range()));
}

bool ScrollView::IsGliding() const {
    return std::abs(velocity) > kGlidingSpeed;
}

void ScrollView::FrameStep() {
    // The flag is cleared in every step, and a dragged frame skips the glide, which would move the
    // content twice.
    if (std::exchange(dragged, false) || !content) return;
    const float seconds = Time::RealDelta();
    const float offset = Offset() + velocity * seconds;
    const float allowed = std::clamp(offset, 0.0f, Range());
    // Beyond an end the speed dies far sooner, so that the pull back to `allowed` wins.
    velocity *= Decay(offset == allowed ? kGlideRate : 2 * kReturnRate, seconds);
    if (std::abs(velocity) < kRestingSpeed) velocity = 0;
    SetOffset(Lerp(allowed, offset, Decay(kReturnRate, seconds)));
}

void ScrollView::OnDisabled() {
    velocity = 0;
}

float ScrollView::Offset() const {
    return content->LocalPosition().y;
}

void ScrollView::SetOffset(float offset) {
    content->SetLocalPosition({content->LocalPosition().x, offset, 0});
}

float ScrollView::Range() const {
    // Content shorter than the view gives 0, which leaves it one resting place, at the top.
    return std::max(0.0f, Box::Of(*content).area.Size().y - Box::Of(Owner()).area.Size().y);
}

}  // namespace coil
