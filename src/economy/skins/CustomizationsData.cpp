#include "economy/skins/CustomizationsData.h"

#include "platform/core/Error.h"
#include "platform/storage/Prefs.h"

namespace coil {
namespace {

// A record that cannot be read is kept here, in case it can be rescued by hand.
constexpr std::string_view kUnreadableKey = "CustomizationsData.unreadable";

}  // namespace

void CustomizationsData::Init() {
    CustomizationsPersistanceData = {};
    LoadData();
}

void CustomizationsData::LoadData() {
    if (!Prefs::Has(CustomizationsDataKey)) return AddInitialState();
    const std::string stored = Prefs::GetString(CustomizationsDataKey);
    try {
        FromJson(stored);
        EnsureWearableSkin();
    } catch (const Error& failure) {
        Log::Warning("The saved skins cannot be read, and start afresh: {}", failure.what());
        Prefs::SetString(kUnreadableKey, stored);
        AddInitialState();
    }
}

// A save may name a skin that the catalogue no longer has.
void CustomizationsData::EnsureWearableSkin() {
    const auto isWorn = [this](const auto& skin) { return IsSkinSelected(skin->ID) && HasSkin(skin->ID); };
    if (std::ranges::any_of(Skins, isWorn)) return;
    BuySkin(std::string(kFirstSkin));
    SelectSkin(std::string(kFirstSkin));
}

void CustomizationsData::SaveData() const {
    Prefs::SetString(CustomizationsDataKey, ToJson());
    Prefs::Save();
}

void CustomizationsData::AddInitialState() {
    BuySkin(std::string(kFirstSkin));
}

void CustomizationsData::FromJson(std::string_view json) {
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
    SaveData();
    return owned;
}

void CustomizationsData::SelectSkin(const std::string& id) {
    if (IsSkinSelected(id)) return;
    CustomizationsPersistanceData.SelectSkin(id);
    SaveData();
}

}  // namespace coil
