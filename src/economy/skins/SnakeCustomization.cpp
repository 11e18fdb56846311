/*
 * Puts a skin's material on all the listed renderers of the snake.
 */
#include "economy/skins/SnakeCustomization.h"

#include "economy/skins/CustomizationsData.h"
#include "platform/render/Renderer.h"

namespace coil {

void SnakeCustomization::UpdateSnake(const std::shared_ptr<CustomizationData>& customization) {
    // The cast gives null for an empty pointer too, so an unset `currentSkin` leaves the snake as
    // it is.
    if (const auto* skin = dynamic_cast<const SkinData*>(customization.get())) UpdateSkin(*skin);
}

void SnakeCustomization::UpdateSkin(const SkinData& skin) {
    for (const Ref<Renderer> renderer : renderers) renderer->material = skin.snakeMaterial;
}

void SnakeCustomization::UpdateCurrentSkin() {
    UpdateSnake(currentSkin);
}

}  // namespace coil
