#pragma once

#include <memory>

#include "platform/services/Feedback.h"

// The device's own vibration motor and speaker. Each is opened on first use, and is silent where there
// is none.
namespace coil {

std::shared_ptr<Haptics> DeviceHaptics();
// A sound's identifier names a WAV file in assets/sounds.
std::shared_ptr<Audio> DeviceAudio();

}  // namespace coil
