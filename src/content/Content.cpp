#include "content/Content.h"

#include "content/flow/Flow.h"

namespace coil {

void LoadContent(Content& content) {
    LoadGameData(content);
}

}  // namespace coil
