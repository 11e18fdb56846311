#pragma once

#include <memory>
#include <vector>

#include "foundation/UiWindow.h"
#include "platform/scene/Template.h"

namespace coil {

class CustomizationsData;
class ScrollView;
class SkinEntity;

// The skins screen: a card for each skin of the catalogue. Its start loads the player's skins.
class CustomizationScreen : public UiWindow {
public:
    static inline Ref<CustomizationScreen> instance;

    void CreateSkins();
    void UpdateStateSkinEntities();
    void Close();

    void Show() override;

    void Wake() override { instance = this; }
    void Start() override { CreateSkins(); }

    std::shared_ptr<CustomizationsData> _customizationsData;
    Template<coil::SkinEntity> SkinEntity;
    Ref<ScrollView> ScrollRect;
    // Holds the cards.
    Ref<Object> Panel;

private:
    std::vector<Ref<coil::SkinEntity>> _skinEntities;
};

}  // namespace coil
