#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "economy/skins/CustomizationsPersistanceData.h"
#include "platform/render/Material.h"
#include "platform/ui/Sprite.h"

namespace coil {

// The catalogue of skins, and the player's saved record of them. Every change is saved at once.
class CustomizationsData {
public:
    enum class Type { Cash = 0, RV = 1 };

    static constexpr std::string_view CustomizationsDataKey = "CustomizationsData";
    static constexpr const char* kFirstSkin = "BLUE_SNAKE";

    // Comes before everything else.
    void Init();
    void LoadData();
    void SaveData() const;
    void AddInitialState();
    void FromJson(std::string_view json);
    std::string ToJson() const;

    void BuySkin(const std::string& id);
    bool BuySkinWithRV(const CustomizationData& data);
    void SelectSkin(const std::string& id);
    bool HasSkin(std::string_view id) const { return CustomizationsPersistanceData.HasSkin(id); }
    bool IsSkinSelected(std::string_view id) const {
        return CustomizationsPersistanceData.IsSkinSelected(id);
    }
    int NumRVWatched(std::string_view id) const { return CustomizationsPersistanceData.NumRVWatched(id); }

    // In the order in which they are shown.
    std::vector<std::shared_ptr<CustomizationData>> Skins;
    coil::CustomizationsPersistanceData CustomizationsPersistanceData;

private:
    void EnsureWearableSkin();
};

// An entry of the catalogue.
struct CustomizationData {
    virtual ~CustomizationData() = default;

    std::string ID;
    CustomizationsData::Type _type = CustomizationsData::Type::Cash;
    // Coins or videos.
    int NumberNeeded = 0;
    Sprite IconShop;
    Sprite IconWheel;
};

// One that the snake can wear.
struct SkinData : CustomizationData {
    MaterialPtr snakeMaterial;
};

}  // namespace coil
