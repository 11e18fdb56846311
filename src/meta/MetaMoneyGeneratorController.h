#pragma once

#include <string_view>
#include <vector>

#include "platform/scene/Object.h"

namespace coil {

class MergeController;
class SingleDragableObject;
class SpawnController;
class UIController;

// Pays what the eggs earn: in full while the board is open, and a share for the time away from it.
class MetaMoneyGeneratorController : public Component {
public:
    static constexpr std::string_view _exitTime = "exitTime";

    void UpdateEggsList();
    // Payments wait until the list is next rebuilt.
    void WaitTillUpdate() { _isUpdating = true; }
    void MetaOpened();
    void MetaClosed();

    // The absence in seconds; 0 if the clock was set back or the stored time cannot be read.
    int GetExitTimeSpan() const;
    int GetOfflineGeneratedMoneyAmount() { return GetOfflineGeneratedMoneyAmount(GetExitTimeSpan()); }
    int GetOfflineGeneratedMoneyAmount(int time);
    void AcquireOfflineMoney();
    void UpdateExitTime();

    void Wake() override;
    void Start() override;
    void FrameStep() override;

    // All three in seconds. An absence up to `_minTimeForUI` is paid without the panel.
    float _timeBetweenMoneyGeneration = 1;
    int _minTimeForUI = 0;
    int _maxTimeForGenerateMoneyOffline = 0;
    float _offlineMoneyGneratorModifier = 0.5f;

private:
    int CappedOfflineMoney();

    std::vector<Ref<SingleDragableObject>> _eggsList;
    Ref<SpawnController> _spawnController;
    Ref<MergeController> _mergeController;
    Ref<UIController> _uiController;
    Ref<Object> _eggsParent;
    float _timer = 0;
    bool _isUpdating = false;
    bool _isMetaOpened = false;
};

}  // namespace coil
