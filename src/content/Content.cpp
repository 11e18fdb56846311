#include "content/Content.h"

#include "content/crowd/Crowd.h"
#include "content/economy/Economy.h"
#include "content/flow/Flow.h"
#include "content/levels/Levels.h"
#include "content/meta/Meta.h"
#include "content/skins/Skins.h"
#include "content/snake/SnakeContent.h"

namespace coil {

void LoadContent(Content& content) {
    LoadGameData(content);
    LoadSnake(content);
    LoadSkins(content);
    LoadMeta(content);
    LoadEconomy(content);
    LoadCrowd(content);
    LoadLevels(content);
}

}  // namespace coil
