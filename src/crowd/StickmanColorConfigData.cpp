#include "crowd/StickmanColorConfigData.h"

#include "levels/LevelLoaderAsync.h"

namespace coil {
namespace {

constexpr int kLargestShift = 999;

}  // namespace

const MaterialPtr& StickmanColorConfigData::GetMaterial(float size) const {
    const StickmanColorConfig& entry = EntryFor(size);
    return LevelLoaderAsync::Find().IsSome() ? entry.mat : entry.previewMat;
}

const Sprite& StickmanColorConfigData::GetColorString(float size) const {
    return EntryFor(size).goalSprite;
}

const StickmanColorConfigData::StickmanColorConfig& StickmanColorConfigData::EntryFor(float size) const {
    if (config.empty()) throw Error("The stickman colour table is empty");
    size_t shift = 0;
    LevelLoaderAsync::Find().IfSome(
        [&](const LevelLoaderAsync& loader) { shift = std::clamp(loader.Level() - 1, 0, kLargestShift); });

    size_t sizeClass = 0;
    for (size_t i = 0; i < config.size(); ++i) {
        if (config[i].size <= size) sizeClass = i;
    }
    return config[(shift + sizeClass) % config.size()];
}

}  // namespace coil
