/*
 * Keeps the clocks of one boost: the time it has left and the rest that follows. BoosterManager
 * calls Init once and Update every frame, and listeners learn of the start and end through the two
 * callbacks.
 */
#include "economy/boosters/Booster.h"

#include "economy/boosters/BoosterManager.h"
#include "platform/core/Time.h"
#include "platform/services/Services.h"
#include "ui/screens/InGameScreen.h"

namespace coil {
namespace {

constexpr float kRestSeconds = 15;

}  // namespace

void Booster::Init() {
    Services::GetPublisher().onAdOpened.Register(this, &Booster::OnAdOpen);
    Services::GetPublisher().onAdClosed.Register(this, &Booster::OnAdClosed);
}

void Booster::Update() {
    if (adOn || !InGameScreen::IsCurrent()) return;
    if (IsOn()) {
        currentTime -= Time::Delta();
        // Asked again after the subtraction, so the end is announced just once, in the frame that
        // crosses 0.
        if (!IsOn()) {
            onBoosterDeactivated.Raise();
            seconds = kRestSeconds;
        }
    }
    seconds -= Time::Delta();
}

void Booster::ActivateBooster() {
    // Replaces what is left instead of adding to it: with 10 seconds left and a duration of 30, it
    // becomes 30.
    currentTime = BoosterManager::Instance().boosterTime;
    onBoosterActivated.Raise();
}

std::string Booster::GetTimeString() const {
    // 75 seconds split into 1 and 15, giving "1m15s".
    const auto [minutes, rest] = std::div(SaturatingInt(currentTime), 60);
    return minutes == 0 ? fmt::format("{0}s", rest) : fmt::format("{0}m{1}s", minutes, rest);
}

int Booster::GetSecondsTimer() const {
    return SaturatingInt(BoosterManager::Instance().boosterTime);
}

float Booster::GetBoosterValue() const {
    return boosterDatas.empty() ? defaultValue : static_cast<float>(boosterDatas.back().value);
}

}  // namespace coil
