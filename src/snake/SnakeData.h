#pragma once

#include <memory>

#include "platform/scene/Component.h"

namespace coil {

class UpgradeConfigData;
struct UpgradeABTestValues;

// The three upgrade options that the snake's figures come from.
class SnakeData : public Component {
public:
    void PopulateData(const UpgradeABTestValues& abValues);

    std::shared_ptr<UpgradeConfigData> SnakeCapacity;
    std::shared_ptr<UpgradeConfigData> SnakeLength;
    std::shared_ptr<UpgradeConfigData> SnakeSpeed;
};

}  // namespace coil
