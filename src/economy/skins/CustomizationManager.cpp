/*
 * Passes a chosen skin to the snakes that should wear it, and picks up the player's snake whenever
 * one is created.
 */
#include "economy/skins/CustomizationManager.h"

#include "economy/skins/SnakeCustomization.h"
#include "snake/Snake.h"
#include "snake/SnakeManager.h"

namespace coil {

void CustomizationManager::Start() {
    SnakeManager::Require().onSnakeCreated.Register(this, &CustomizationManager::Init);
}

void CustomizationManager::Init(Snake& snake) {
    playerSnake = snake.Owner().Get<SnakeCustomization>();
    // Raised only once `playerSnake` is set, so listeners can dress it straight away.
    onSnakeCustomizationSetup.Raise();
}

void CustomizationManager::EquipCustomization(const std::shared_ptr<CustomizationData>& data) {
    shopSnake->UpdateSnake(data);
    // Before a snake has been created there is only the shop's to dress.
    if (playerSnake) playerSnake->UpdateSnake(data);
}

void CustomizationManager::TryCustomization(const std::shared_ptr<CustomizationData>& data) {
    shopSnake->UpdateSnake(data);
}

}  // namespace coil
