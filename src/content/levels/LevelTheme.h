#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Json.h"
#include "platform/render/Mesh.h"

namespace coil {

struct EnvironmentColorConfigData;

// The colours of an island, and what grows on it.
struct LevelTheme {
    std::shared_ptr<EnvironmentColorConfigData> grounds;
    // A deep colour that the turf darkens toward, where black would turn it grey.
    Color shade;
    Color sand;
    Color sea;
    // Along the coast, where the tall ones keep to the sides that hide nothing; and strewn over the field.
    std::vector<MeshPtr> tall;
    std::vector<MeshPtr> low;
    std::vector<MeshPtr> strewn;
};

using LevelThemes = std::map<std::string, std::shared_ptr<const LevelTheme>>;

LevelThemes ReadThemes(const Json& file);

}  // namespace coil
