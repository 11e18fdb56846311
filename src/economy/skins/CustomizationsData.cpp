/*
 * Loads, changes and saves the player's record of skins as JSON under one key. Init starts from a
 * blank record; a missing or unreadable save falls back to the initial state, and a readable one
 * is checked for a skin that can be worn.
 */
#include "economy/skins/CustomizationsData.h"

#include "economy/UnreadableRecord.h"
#include "platform/storage/Prefs.h"

namespace coil {

void CustomizationsData::Init() {
    CustomizationsPersistanceData = {};
    LoadData();
}

void CustomizationsData::LoadData() {
    if (!Prefs::Has(CustomizationsDataKey)) return AddInitialState();
    try {
        FromJson(Prefs::GetString(CustomizationsDataKey));
        EnsureWearableSkin();
    } catch (const Error& failure) {
        SetRecordAside(CustomizationsDataKey, failure);
        AddInitialState();
    }
}

// A save may name a skin that the catalogue no longer has.
void CustomizationsData::EnsureWearableSkin() {
    // Worn means selected, owned and still in the catalogue; if no skin passes all three, the
    // first skin is bought and selected.
    const auto isWorn = [this](const auto& skin) { return IsSkinSelected(skin->ID) && HasSkin(skin->ID); };
    if (std::ranges::any_of(Skins, isWorn)) return;
    BuySkin(kFirstSkin);
    SelectSkin(kFirstSkin);
}

void CustomizationsData::SaveData() const {
    Prefs::SetString(CustomizationsDataKey, ToJson());
    Prefs::Save();
}

void CustomizationsData::AddInitialState() {
    BuySkin(kFirstSkin);
}

void CustomizationsData::FromJson(std::string_view json) {
    // Assigned only after parsing succeeds, so a bad text leaves the blank record for the
    // fallback.
    CustomizationsPersistanceData =
        CustomizationsPersistanceData::Read(Json::Parse(json, CustomizationsDataKey));
}

std::string CustomizationsData::ToJson() const {
    return CustomizationsPersistanceData.Write().Dump();
}

void CustomizationsData::BuySkin(const std::string& id) {
    CustomizationsPersistanceData.BuySkin(id);
    SaveData();
}

bool CustomizationsData::BuySkinWithRV(const CustomizationData& data) {
    const bool owned = CustomizationsPersistanceData.BuySkinWithRV(data);
    // Saved even when the skin is not yet owned.
    SaveData();
    return owned;
}

void CustomizationsData::SelectSkin(const std::string& id) {
    if (IsSkinSelected(id)) return;
    CustomizationsPersistanceData.SelectSkin(id);
    SaveData();
}

}  // namespace coil
