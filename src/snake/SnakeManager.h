#pragma once

#include "platform/core/CallbackList.h"
#include "platform/scene/SceneSingleton.h"
#include "platform/scene/Template.h"

namespace coil {

class Snake;

// Creates the game's one snake when the publisher's SDK is ready, and announces it.
class SnakeManager : public SceneSingleton<SnakeManager> {
public:
    void OnHalvaneReady();
    void CreateSnake();

    void Wake() override;

    Template<Object> snakePrefab;
    // Empty until the ready notice.
    Ref<Snake> mainSnake;
    CallbackList<Snake&> onSnakeCreated;
};

}  // namespace coil
