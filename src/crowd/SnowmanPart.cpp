/*
 * Makes the upper balls of a stack trail the ones below. Link sets up the chain, FrameStep eases
 * each ball toward its seat, and SitOn takes a ball out of the chain.
 */
#include "crowd/SnowmanPart.h"

#include "platform/core/Time.h"

namespace coil {
namespace {

constexpr float kFollowRate = 10;

}  // namespace

void SnowmanPart::Link(std::span<const Ref<SnowmanPart>> stack, const Object& carrier) {
    for (size_t i = 1; i < stack.size(); ++i) {
        SnowmanPart& part = *stack[i];
        part.followPart = stack[i - 1]->Owner();
        // As a sibling of the carrier, the ball lags behind instead of moving rigidly with it.
        part.Owner().SetParent(*carrier.Parent());
        // A pooled ball may have started in a level of another size.
        part.Start();
    }
}

void SnowmanPart::Start() {
    localScale = Owner().Root().LocalScale().x;
}

void SnowmanPart::FrameStep() {
    if (!followPart) return;
    // Above a ball of scale 2, the seat is 3 up.
    const Vec3 seat = followPart->Position() + kUp * (followPart->Scale().x * kSpacing);
    const float share = Time::Delta() * kFollowRate;
    Owner().SetPose({Lerp(Owner().Position(), seat, share * localScale),
                     Slerp(Owner().Rotation(), followPart->Rotation(), share)});
}

void SnowmanPart::SitOn(Object& carrier) {
    followPart = {};
    Owner().SetParent(carrier);
    // One radius up, so the ball rests on the carrier's origin.
    Owner().SetLocalPosition(kUp * Owner().LocalScale().x);
    Owner().SetLocalRotation(kNoRotation);
}

}  // namespace coil
