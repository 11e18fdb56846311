/*
 * Waits for the publisher's ready notice, then creates the snake and hands it to the listeners.
 */
#include "snake/SnakeManager.h"

#include "platform/services/Services.h"
#include "snake/Snake.h"

namespace coil {

void SnakeManager::Wake() {
    Services::GetPublisher().onReady.Register(this, &SnakeManager::OnHalvaneReady);
}

void SnakeManager::OnHalvaneReady() {
    CreateSnake();
}

void SnakeManager::CreateSnake() {
    // A second notice must not make a second snake.
    if (mainSnake) return;
    mainSnake = snakePrefab.Copy({.position = Vec3{}, .rotation = kNoRotation}).GetInChildren<Snake>();
    onSnakeCreated.Raise(*mainSnake);
}

}  // namespace coil
