#pragma once

#include <string>
#include <vector>

#include "platform/core/CallbackList.h"

namespace coil {

enum class AdKind;

// A timed boost. It only counts down and announces its start and its end; those who read it apply the
// effect. Its clocks stand still during an ad, and on any screen but the in-game one.
class Booster : public Tracked {
public:
    struct BoosterData {
        int value = 0;
    };

    void Init();
    void Update();
    // A running booster starts over.
    void ActivateBooster();
    bool IsOn() const { return currentTime > 0; }

    // The time left, as "29s" or "1m15s".
    std::string GetTimeString() const;
    int GetSecondsTimer() const;
    float GetBoosterValue() const;

    void OnAdOpen(AdKind) { adOn = true; }
    void OnAdClosed(AdKind) { adOn = false; }

    float currentTime = 0;
    // The rest that follows a boost. Below 0 the booster may be offered again.
    float seconds = 0;
    std::vector<BoosterData> boosterDatas;
    float defaultValue = 0;
    CallbackList<> onBoosterActivated;
    CallbackList<> onBoosterDeactivated;

private:
    bool adOn = false;
};

}  // namespace coil
