/*
 * Switches the booster effects and the sign for a full belly anew in every frame from the current
 * state, so no start or end event is needed.
 */
#include "snake/SnakeFeedback.h"

#include "economy/boosters/BoosterManager.h"
#include "platform/render/ParticleEffect.h"
#include "snake/Snake.h"

namespace coil {

void SnakeBoosterFeedback::FrameStep() {
    const BoosterManager& boosters = BoosterManager::Instance();
    speed->Owner().SetActive(boosters.SpeedBoost.IsOn());
    capacity->Owner().SetActive(boosters.CapacityBoost.IsOn());
}

void SnakeCapacityFeedback::Wake() {
    // Hidden until the first frame step asks the snake.
    maxFeedback->SetActive(false);
}

void SnakeCapacityFeedback::FrameStep() {
    maxFeedback->SetActive(Snake::Require().CapacityFull());
}

}  // namespace coil
