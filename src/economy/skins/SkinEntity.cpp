/*
 * Runs one card of the shop: it derives a state from the skin data, shows the objects that belong
 * to it, and turns a tap into wearing, buying or starting a video. `Init` has to come before any
 * tap or state update, because both read the two data pointers it stores. Taps act on the cached
 * `_state`. `SelectThisSkin` changes that state without redrawing the card, so the new look waits
 * for `UpdateState` or `UpdateStateView`.
 */
#include "economy/skins/SkinEntity.h"

#include "economy/coins/CoinFeedback.h"
#include "economy/coins/CoinManager.h"
#include "economy/coins/CoinWidget.h"
#include "economy/skins/CustomizationManager.h"
#include "economy/skins/CustomizationsData.h"
#include "platform/ui/Graphics.h"
#include "services/AdsManager.h"

namespace coil {

void SkinEntity::Wake() {
    // When a snake is set up it needs its skin put on, and the card in the `Seleted` state does
    // that on this event.
    CustomizationManager::Require().onSnakeCustomizationSetup.Register(this, &SkinEntity::OnSnakeCreated);
    _adsManager = AdsManager::Require();
}

void SkinEntity::Init(std::shared_ptr<CustomizationsData> customizationsData,
                      std::shared_ptr<CustomizationData> customizationData) {
    _customizationsData = std::move(customizationsData);
    _data = std::move(customizationData);
    Item->sprite = _data->IconShop;
    UpdateState();
}

SkinEntity::State SkinEntity::GetState(const CustomizationData& data) const {
    // Ownership is tested first, so the way of buying matters only for a skin the player does not
    // have.
    if (_customizationsData->HasSkin(data.ID)) {
        return _customizationsData->IsSkinSelected(data.ID) ? State::Seleted : State::Empty;
    }
    switch (data._type) {
        case CustomizationsData::Type::Cash: return State::BuyWithCash;
        case CustomizationsData::Type::RV: return State::BuyWithRV;
    }
    return State::Empty;
}

bool SkinEntity::IsAffordable() const {
    return CoinManager::Instance().HasEnoughCoins(_data->NumberNeeded);
}

void SkinEntity::UpdateState() {
    _state = GetState(*_data);
    UpdateStateView();
}

void SkinEntity::UpdateStateView() {
    EmptyState->SetActive(_state == State::Empty);
    SelectedState->SetActive(_state == State::Seleted);
    CashState->SetActive(_state == State::BuyWithCash);
    RVState->SetActive(_state == State::BuyWithRV);
    if (_state == State::BuyWithCash) CashText->SetText(std::to_string(_data->NumberNeeded));
    if (_state == State::BuyWithRV) {
        // With 2 videos watched of 5 needed, the text is "2/5".
        RVText->SetText(
            fmt::format("{}/{}", _customizationsData->NumRVWatched(_data->ID), _data->NumberNeeded));
    }
}

void SkinEntity::Interact() {
    Log::Info("INTERACT {}", _data->ID);
    switch (_state) {
        case State::Empty:
        case State::Seleted: SelectThisSkin(); break;
        case State::BuyWithCash: BuyWithCoins(); break;
        case State::BuyWithRV:
            // Nothing is counted at the tap. `OnShowRV` does that when the reward comes.
            _adsManager->ShowRewardedVideo("Skin_Store", this, &SkinEntity::OnShowRV);
            break;
    }
    if (InteractAction) InteractAction();
}

void SkinEntity::BuyWithCoins() {
    // Checked before spending, so a player with too few coins loses none and gets no skin; just
    // the coin widget is updated.
    if (!IsAffordable()) {
        CoinFeedback::Require().coinWidget->UpdateWidget();
        return;
    }
    CoinManager::Instance().SpendCoins(_data->NumberNeeded);
    _customizationsData->BuySkin(_data->ID);
    SelectThisSkin();
}

void SkinEntity::OnShowRV(const RewardPlacement&) {
    if (_customizationsData->BuySkinWithRV(*_data)) SelectThisSkin();
    // Needed even when the skin is not bought yet, because the count in the text has gone up.
    UpdateState();
    // The reward comes long after the tap, and the card worn until now must lose its tick.
    if (InteractAction) InteractAction();
}

void SkinEntity::SelectThisSkin() {
    _state = State::Seleted;
    _customizationsData->SelectSkin(_data->ID);
    CustomizationManager::Require().EquipCustomization(_data);
}

void SkinEntity::ShowCurrentSkin() {
    if (_state == State::Seleted) SelectThisSkin();
}

}  // namespace coil
