#pragma once

#include "foundation/Manager.h"
#include "platform/services/Feedback.h"

namespace coil {

// The one switch and entry point for haptics.
class VibrationManager : public Manager<VibrationManager> {
public:
    // Bites and coins come in bursts, so this one has a short cooldown.
    void SmallVibration();
    void MediumVibration() { Play(Haptic::MediumImpact); }
    void StrongVibration() { Play(Haptic::HeavyImpact); }
    void Victory() { Play(Haptic::Success); }
    void Fail() { Play(Haptic::Failure); }
    void ToggleVibration() { useVibration = !useVibration; }

    void FrameStep() override;

    bool useVibration = true;

private:
    void Play(Haptic haptic) const;

    float _currentDelay = 0;
};

}  // namespace coil
