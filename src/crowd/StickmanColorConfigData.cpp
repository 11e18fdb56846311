/*
 * Picks a stickman's material and goal sprite from one table, by size and level. Every lookup goes
 * through EntryFor, so the two agree for the same size and level.
 */
#include "crowd/StickmanColorConfigData.h"

#include "levels/LevelLoaderAsync.h"

namespace coil {
namespace {

constexpr int kLargestShift = 999;

int CurrentLevel() {
    // With no loader the level is 0, which shifts as little as level 1.
    int level = 0;
    LevelLoaderAsync::Find().IfSome([&](const LevelLoaderAsync& loader) { level = loader.Level(); });
    return level;
}

}  // namespace

const MaterialPtr& StickmanColorConfigData::GetMaterial(float size) const {
    return GetMaterial(size, CurrentLevel());
}

const MaterialPtr& StickmanColorConfigData::GetMaterial(float size, int level) const {
    const StickmanColorConfig& entry = EntryFor(size, level);
    return LevelLoaderAsync::Find().IsSome() ? entry.mat : entry.previewMat;
}

const Sprite& StickmanColorConfigData::GetColorString(float size) const {
    return EntryFor(size, CurrentLevel()).goalSprite;
}

const StickmanColorConfigData::StickmanColorConfig& StickmanColorConfigData::EntryFor(float size,
                                                                                      int level) const {
    // The remainder below would otherwise divide by zero.
    if (config.empty()) throw Error("The stickman colour table is empty");
    const size_t shift = std::clamp(level - 1, 0, kLargestShift);

    size_t sizeClass = 0;
    for (size_t i = 0; i < config.size(); ++i) {
        // The last match wins, so entries must ascend by size; a size below them all gets the
        // first.
        if (config[i].size <= size) sizeClass = i;
    }
    // With four entries, class 1 at level 4 gives (3 + 1) % 4, the first entry.
    return config[(shift + sizeClass) % config.size()];
}

}  // namespace coil
