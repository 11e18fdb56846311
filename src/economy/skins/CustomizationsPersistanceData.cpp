/*
 * Turns the record of owned, worn and video-counted skins into JSON and back, and applies
 * purchases to it. Both ways of buying end in `BuySkin`, which adds an id only if it is not yet
 * owned; the video way first counts in `WatchedRVSkins`. All changes are made in memory, so they
 * last only if the caller stores what `Write` returns.
 */
#include "economy/skins/CustomizationsPersistanceData.h"

#include "economy/skins/CustomizationsData.h"

namespace coil {

CustomizationsPersistanceData CustomizationsPersistanceData::Read(const Json& json) {
    CustomizationsPersistanceData record;
    record.OwnedSkins = json["OwnedSkins"].ListOf<std::string>();
    record.CurrentSkin = json.Get<std::string>("CurrentSkin", "");
    for (const Json& entry : json.ItemsOf("WatchedRVSkins")) {
        // A negative count, say -4, is read as 0, so that a damaged record cannot ask for extra
        // videos.
        record.WatchedRVSkins.emplace_back(entry.Get<std::string>("ID"),
                                           std::max(entry.Get<int>("RVWatched"), 0));
    }
    return record;
}

Json CustomizationsPersistanceData::Write() const {
    Json owned = Json::List();
    for (const std::string& id : OwnedSkins) owned.Append(id);
    Json watched = Json::List();
    for (const SkinsRVData& entry : WatchedRVSkins) {
        watched.Append(Json::Record().Set("ID", entry.ID).Set("RVWatched", entry.RVWatched));
    }
    return Json::Record()
        .Set("OwnedSkins", owned)
        .Set("CurrentSkin", CurrentSkin)
        .Set("WatchedRVSkins", watched);
}

void CustomizationsPersistanceData::BuySkin(const std::string& id) {
    // An owned skin is neither added twice nor put on here; wearing it again takes `SelectSkin`.
    if (HasSkin(id)) return;
    OwnedSkins.push_back(id);
    CurrentSkin = id;
}

bool CustomizationsPersistanceData::BuySkinWithRV(const CustomizationData& data) {
    const auto found = std::ranges::find(WatchedRVSkins, data.ID, &SkinsRVData::ID);
    SkinsRVData& entry = found != WatchedRVSkins.end() ? *found : WatchedRVSkins.emplace_back(data.ID, 0);
    entry.RVWatched = SaturatingAdd(entry.RVWatched, 1);
    // With 3 needed, a count of 1 becomes 2 and the answer is false; a count of 2 becomes 3 and
    // the skin is bought. The entry stays in the list after that.
    if (entry.RVWatched < data.NumberNeeded) return false;
    BuySkin(data.ID);
    return true;
}

void CustomizationsPersistanceData::SelectSkin(const std::string& id) {
    if (HasSkin(id)) CurrentSkin = id;
}

bool CustomizationsPersistanceData::HasSkin(std::string_view id) const {
    return std::ranges::find(OwnedSkins, id) != OwnedSkins.end();
}

int CustomizationsPersistanceData::NumRVWatched(std::string_view id) const {
    const auto entry = std::ranges::find(WatchedRVSkins, id, &SkinsRVData::ID);
    return entry != WatchedRVSkins.end() ? entry->RVWatched : 0;
}

}  // namespace coil
