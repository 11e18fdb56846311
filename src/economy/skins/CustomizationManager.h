#pragma once

#include <memory>

#include "platform/core/CallbackList.h"
#include "platform/scene/SceneSingleton.h"

namespace coil {

class Snake;
class SnakeCustomization;
struct CustomizationData;

// Dresses the player's snake and the one on the skins screen alike.
class CustomizationManager : public SceneSingleton<CustomizationManager> {
public:
    void Init(Snake& snake);
    void EquipCustomization(const std::shared_ptr<CustomizationData>& data);
    // On the skins screen only.
    void TryCustomization(const std::shared_ptr<CustomizationData>& data);

    void Start() override;

    std::shared_ptr<CustomizationData> currentCustomization;
    Ref<SnakeCustomization> shopSnake;
    Ref<SnakeCustomization> playerSnake;
    // The player's snake is there to be dressed.
    CallbackList<> onSnakeCustomizationSetup;
};

}  // namespace coil
