#pragma once

#include <memory>
#include <string>

#include "platform/scene/Object.h"

namespace coil {

class AdsManager;
class Text;
struct ExtraCashData;
struct RewardPlacement;

// A button that pays after a rewarded video.
class BaseRVButton : public Component {
public:
    void ShowVR();

    // Prepares the offer, each time the button appears.
    virtual void OnInit() = 0;
    virtual void OnReward(const RewardPlacement& data) = 0;

    void Wake() override;
    void OnEnabled() override { OnInit(); }
    void FrameStep() override;

    std::string PlacementID;
    Ref<Object> watchAdIcon;
    Ref<Object> loadingAdIcon;

private:
    Ref<AdsManager> _adsManager;
};

// Pays the current level's cash amount.
class ExtraCashRVButton : public BaseRVButton {
public:
    void OnInit() override;
    void OnReward(const RewardPlacement& data) override;

    std::shared_ptr<ExtraCashData> Data;
    Ref<Text> QuantityText;

protected:
    int _quantity = 0;
};

// Pays a fixed handful of coins, which fly from the button itself.
class UpgradeRVButton : public BaseRVButton {
public:
    void OnInit() override {}
    void OnReward(const RewardPlacement& data) override;
};

class CapacityUpgradeRVButton : public UpgradeRVButton {};
class SpeedUpgradeRVButton : public UpgradeRVButton {};
class LenghtUpgradeRVButton : public UpgradeRVButton {};

}  // namespace coil
