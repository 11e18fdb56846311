/*
 * Runs the fever's gauge down in each frame, fast in a fever and slowly outside one, and ends the
 * fever when the gauge is empty.
 */
#include "snake/SnakeFever.h"

#include "platform/core/Time.h"
#include "services/ABTestManager.h"
#include "snake/MeshGenerator.h"

namespace coil {
namespace {

// Outside a fever the gauge drains this many times more slowly.
constexpr float kIdleDrain = 10;

}  // namespace

void SnakeFever::Start() {
    _meshGenerator->OnSimultaneosEat.Register(this, &SnakeFever::Ate);
    ABTestManager::Require().onABTestChecked.Register(this, &SnakeFever::CheckAB);
}

void SnakeFever::CheckAB() {
    _meshGenerator->OnSimultaneosEat.Unregister(this, &SnakeFever::Ate);
}

void SnakeFever::FrameStep() {
    switch (feverMode) {
        case FeverMode::On:
            // At a duration of 10 a full gauge lasts ten seconds here and a hundred outside a
            // fever.
            percentage -= Time::Delta() / duration;
            // The gauge may end just below zero, and the next idle frame clamps it.
            if (percentage <= 0) feverMode = FeverMode::Off;
            return;
        case FeverMode::Off:
            percentage = Clamp01(percentage - Time::Delta() / (kIdleDrain * duration));
            return;
    }
    throw Error("Fever mode {} is out of range", static_cast<int>(feverMode));
}

}  // namespace coil
