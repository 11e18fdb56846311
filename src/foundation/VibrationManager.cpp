/*
 * Sends haptics to the platform service while vibration is on, and thins out the small ones with a
 * countdown.
 */
#include "foundation/VibrationManager.h"

#include "platform/core/Time.h"
#include "platform/services/Services.h"

namespace coil {
namespace {

constexpr float kSmallCooldown = 0.05f;

}  // namespace

void VibrationManager::FrameStep() {
    _currentDelay -= Time::Delta();
}

void VibrationManager::SmallVibration() {
    // Calls during the cooldown are dropped, not kept for later.
    if (!useVibration || _currentDelay > 0) return;
    _currentDelay = kSmallCooldown;
    Play(Haptic::LightImpact);
}

void VibrationManager::Play(Haptic haptic) const {
    if (useVibration) Services::GetHaptics().Play(haptic);
}

}  // namespace coil
