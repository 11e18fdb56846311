/*
 * Declares the shop card that ties one skin's data to its picture, texts and state objects.
 * `UpdateState` derives the state and caches it, and `UpdateStateView` draws from that cache. When
 * a skin is bought or put on through another card, this one keeps its old state until
 * `UpdateState` is called.
 */
#pragma once

#include <functional>
#include <memory>

#include "platform/scene/Object.h"

namespace coil {

class AdsManager;
class CustomizationsData;
class Image;
class Text;
struct CustomizationData;
struct RewardPlacement;

// The card of one skin. A tap wears it, buys it or plays a video toward it.
class SkinEntity : public Component {
public:
    // `Empty` is owned and not worn.
    enum class State { Empty = 0, Seleted = 1, BuyWithCash = 2, BuyWithRV = 3 };

    void Init(std::shared_ptr<CustomizationsData> customizationsData,
              std::shared_ptr<CustomizationData> customizationData);
    // Accepts the data of any skin, but asks this card's `_customizationsData` who owns it, so
    // `Init` must have run.
    State GetState(const CustomizationData& data) const;
    State CurrentState() const { return _state; }
    bool IsAffordable() const;
    void UpdateState();
    void UpdateStateView();

    void Interact();
    void SelectThisSkin();
    void OnShowRV(const RewardPlacement& placement);
    void OnSnakeCreated() { ShowCurrentSkin(); }
    void ShowCurrentSkin();

    void Wake() override;

    Ref<Image> Item;
    Ref<Object> EmptyState;
    Ref<Object> SelectedState;
    Ref<Object> CashState;
    Ref<Text> CashText;
    Ref<Object> RVState;
    Ref<Text> RVText;
    // May be empty. It is called after each tap, and once more when a video's reward arrives.
    std::function<void()> InteractAction;

private:
    void BuyWithCoins();

    std::shared_ptr<CustomizationsData> _customizationsData;
    std::shared_ptr<CustomizationData> _data;
    State _state = State::Empty;
    Ref<AdsManager> _adsManager;
};

}  // namespace coil
