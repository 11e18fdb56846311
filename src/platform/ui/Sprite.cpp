#include "platform/ui/Sprite.h"

#include "platform/core/Assets.h"
#include "platform/core/Error.h"

namespace coil {

bool Sprite::Exists() const {
    static const std::vector<std::string> kNames = assets::List("icons");
    return std::ranges::binary_search(kNames, name);
}

void Sprite::Verify() const {
    if (!name.empty() && !Exists()) throw Error("The asset icons/{}.svg is missing", name);
}

}  // namespace coil
