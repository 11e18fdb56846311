/*
 * Builds one card for each skin when the screen starts, and refreshes them all on every showing
 * and after each interaction.
 */
#include "economy/skins/CustomizationScreen.h"

#include "economy/skins/CustomizationsData.h"
#include "economy/skins/SkinEntity.h"
#include "platform/ui/Controls.h"
#include "ui/screens/InGameScreen.h"

namespace coil {

void CustomizationScreen::CreateSkins() {
    _customizationsData->Init();
    for (const auto& skin : _customizationsData->Skins) {
        coil::SkinEntity& card = SkinEntity.Copy({.parent = Panel});
        card.Init(_customizationsData, skin);
        // One card's action can change another's state, as when a newly selected skin replaces the
        // old one, so all of them are refreshed.
        card.InteractAction = [this] { UpdateStateSkinEntities(); };
        _skinEntities.emplace_back(card);
    }
}

void CustomizationScreen::Show() {
    UiWindow::Show();
    ScrollRect->SetVerticalPosition(1);
    UpdateStateSkinEntities();
}

void CustomizationScreen::UpdateStateSkinEntities() {
    for (const auto& card : _skinEntities) card->UpdateState();
}

void CustomizationScreen::Close() {
    UiWindow::Show<InGameScreen>();
}

}  // namespace coil
