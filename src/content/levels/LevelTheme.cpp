/*
 * Reads the themes file into a map from a theme's name to its shared, read-only data. ReadTheme
 * turns lists of pairs into ground colours and decoration meshes, and an entry that doesn't fit is
 * reported through its own Fail, so that the message points at the right spot.
 */
#include "content/levels/LevelTheme.h"

#include "content/levels/Decorations.h"
#include "levels/EnvironmentColor.h"

namespace coil {
namespace {

// A list of pairs, with at least one.
std::vector<std::pair<Json, Json>> ReadPairs(const Json& field) {
    std::vector<std::pair<Json, Json>> pairs;
    for (const Json& entry : field.Items()) {
        const std::vector<Json> items = entry.Items();
        // Checked before the two items are taken by index below.
        if (items.size() != 2) entry.Fail("expected a pair");
        pairs.emplace_back(items[0], items[1]);
    }
    if (pairs.empty()) field.Fail("expected at least one entry");
    return pairs;
}

std::vector<MeshPtr> ReadDecorations(const Json& field) {
    std::vector<MeshPtr> meshes;
    for (const auto& [model, color] : ReadPairs(field)) {
        meshes.push_back(MakeDecoration(model.As<std::string>(), color.As<Color>()));
        // An unknown model name comes back as a null mesh. It is caught here, so the planting code
        // can use the meshes without a test.
        if (!meshes.back()) model.Fail("there is no such decoration");
    }
    return meshes;
}

LevelTheme ReadTheme(const Json& entry) {
    entry.AllowOnly({"grounds", "shade", "sand", "sea", "tall", "low", "strewn"});
    auto grounds = std::make_shared<EnvironmentColorConfigData>();
    // ReadPairs guarantees at least one ground, which the boss arena relies on when it takes the
    // first one for its paint.
    for (const auto& [top, bottom] : ReadPairs(entry["grounds"])) {
        grounds->environmentMaterials.push_back({top.As<Color>(), bottom.As<Color>()});
    }
    return {.grounds = grounds,
            .shade = entry.Get<Color>("shade"),
            .sand = entry.Get<Color>("sand"),
            .sea = entry.Get<Color>("sea"),
            .tall = ReadDecorations(entry["tall"]),
            .low = ReadDecorations(entry["low"]),
            .strewn = ReadDecorations(entry["strewn"])};
}

}  // namespace

LevelThemes ReadThemes(const Json& file) {
    LevelThemes themes;
    for (const std::string& name : file.Keys()) {
        themes[name] = std::make_shared<LevelTheme>(ReadTheme(file[name]));
    }
    return themes;
}

}  // namespace coil
