#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/scene/SceneSingleton.h"

namespace coil {

class Text;
class UpgradeConfigData;

struct UpgradeABTestValues {
    std::shared_ptr<UpgradeConfigData> capacity;
    std::shared_ptr<UpgradeConfigData> speed;
    std::shared_ptr<UpgradeConfigData> length;
};

// Decides which variant of the game this player gets.
class ABTestManager : public SceneSingleton<ABTestManager> {
public:
    enum class WheelTest { Control, Wheel };
    enum class ChestFeatureTest { Control, Chest1Min, Chest2Min, Chest5Min };

    bool HasChest() const { return chestFeatureGroup != ChestFeatureTest::Control; }
    bool ShowRewardBar() const { return true; }
    bool ShowPopup() const { return true; }
    // Speed, length, capacity.
    std::vector<std::shared_ptr<UpgradeConfigData>> GetUpgradeOptions() const;

    void OnHalvaneReady();
    void SetABTest();

    void Start() override;

    UpgradeABTestValues fasterProgression;
    // A development label that shows the state of the test.
    Ref<Text> testing;
    // Keeps the scene's group instead of asking the remote configuration.
    bool force = false;
    ChestFeatureTest chestFeatureGroup = ChestFeatureTest::Control;
    WheelTest currentGroup = WheelTest::Control;
    SceneEvent<> onABTestChecked;

private:
    std::string GroupName() const;
    void ShowState(std::string_view state);
};

}  // namespace coil
