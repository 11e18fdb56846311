#include "content/Content.h"

#include "content/economy/Economy.h"
#include "content/flow/Flow.h"

namespace coil {

void LoadContent(Content& content) {
    LoadGameData(content);
    LoadEconomy(content);
}

}  // namespace coil
