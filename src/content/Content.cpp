/*
 * Runs the loaders one after another on one shared `Content`, and provides the field check for
 * level entries, so that a misspelt field is reported instead of ignored.
 */
#include "content/Content.h"

#include "content/crowd/Crowd.h"
#include "content/economy/Economy.h"
#include "content/flow/Flow.h"
#include "content/levels/Levels.h"
#include "content/meta/Meta.h"
#include "content/skins/Skins.h"
#include "content/snake/SnakeContent.h"
#include "platform/core/Json.h"
#include "platform/ui/Sprite.h"

namespace coil {

void AllowThingFields(const Json& entry, std::initializer_list<std::string_view> own) {
    constexpr std::string_view kCommon[] = {"kind", "name", "at", "turn", "scale"};
    for (const std::string& key : entry.Keys()) {
        // The two counts add up to 0 just for a key that is in neither list.
        if (std::ranges::count(kCommon, key) + std::ranges::count(own, key) == 0) {
            entry[key].Fail("unknown field");
        }
    }
}

void LoadContent(Content& content) {
    Sprite::VerifyShipped();
    LoadGameData(content);
    LoadSnake(content);
    LoadSkins(content);
    LoadMeta(content);
    LoadEconomy(content);
    LoadCrowd(content);
    LoadLevels(content);
}

}  // namespace coil
