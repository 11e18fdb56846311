#pragma once

#include "content/Content.h"
#include "platform/host/Engine.h"

namespace coil {

// Reads the content and builds the main scene in the running engine.
void OpenGame(Content& content);

// The whole game, ready for its first frame. The window, the automatic player and the tests differ only
// in the set-up that they hand it.
class Game {
public:
    // Throws an `Error` that names an asset which is missing or malformed.
    explicit Game(EngineSetup setup) : engine(std::move(setup)) { OpenGame(content); }

    Engine engine;
    Content content;
};

}  // namespace coil
