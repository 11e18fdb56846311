/*
 * Checks icon names against the icon assets, and reports a missing one through the field or as an
 * Error.
 */
#include "platform/ui/Sprite.h"

#include "platform/core/Assets.h"
#include "platform/core/Error.h"
#include "platform/core/Json.h"

namespace coil {

Sprite Sprite::Read(const Json& field) {
    const Sprite icon{field.As<std::string>()};
    if (!icon.Exists()) field.Fail(fmt::format("there is no icons/{}.svg", icon.name));
    return icon;
}

void Sprite::VerifyShipped() {
    for (const char* shipped : {COIL_ICONS}) Sprite{shipped}.Verify();
}

bool Sprite::Exists() const {
    // Listed once, at the first call; the binary search relies on sorted names.
    static const std::vector<std::string> kNames = assets::List("icons");
    return std::ranges::binary_search(kNames, name);
}

void Sprite::Verify() const {
    // An empty name passes without a lookup.
    if (!name.empty() && !Exists()) throw Error("The asset icons/{}.svg is missing", name);
}

}  // namespace coil
