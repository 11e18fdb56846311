#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Json.h"

namespace coil {

struct CustomizationData;

struct SkinsRVData {
    SkinsRVData(std::string id, int watched) : ID(std::move(id)), RVWatched(watched) {}

    std::string ID;
    int RVWatched;
};

// Which skins the player owns and wears, and the videos watched toward others.
struct CustomizationsPersistanceData {
    // Throws an `Error` when it is not such a record.
    static CustomizationsPersistanceData Read(const Json& json);
    Json Write() const;

    // A skin that is new is worn at once.
    void BuySkin(const std::string& id);
    // Counts one video, and tells whether that was enough.
    bool BuySkinWithRV(const CustomizationData& data);
    void SelectSkin(const std::string& id);
    bool HasSkin(std::string_view id) const;
    bool IsSkinSelected(std::string_view id) const { return CurrentSkin == id; }
    int NumRVWatched(std::string_view id) const;

    std::vector<std::string> OwnedSkins;
    std::string CurrentSkin;
    std::vector<SkinsRVData> WatchedRVSkins;
};

}  // namespace coil
