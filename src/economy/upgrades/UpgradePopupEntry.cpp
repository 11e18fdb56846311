/*
 * Fills one row of the panel from an option and carries out its button's click. `offersVideo` is
 * decided when the row is filled and read at the click, so the click does what the button showed
 * even if the coins have changed in between.
 */
#include "economy/upgrades/UpgradePopupEntry.h"

#include "economy/upgrades/UpgradeConfigData.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Graphics.h"

namespace coil {

void UpgradePopupEntry::Setup(UpgradeConfigData& option) {
    // Has to come before `SetupButton`, which asks `CanUseRv`; otherwise the videos of an earlier
    // day could still count.
    option.UpgradeDay();
    Owner().SetActive(true);
    icon->sprite = option.icon;
    description->SetText(option.name);
    // Levels are stored from 0 and shown from 1, so level 0 appears as 1.
    level->SetText(fmt::format("等级{0}", option.GetLevel() + 1));
    value->SetText(std::to_string(option.GetPrice()));
    SetupButton(option);
}

bool UpgradePopupEntry::ShowRv(const UpgradeConfigData& option) const {
    return !option.IsAffordable() && option.CanUseRv();
}

void UpgradePopupEntry::SetupButton(UpgradeConfigData& option) {
    shown = option;
    offersVideo = ShowRv(option);
    button->interactable = option.IsAffordable() || offersVideo;
    buttonImage->sprite = button->interactable ? canBuy : cantBuy;
    normalButton->SetActive(!offersVideo);
    videoButton->SetActive(offersVideo);
    // The row is set up again after each upgrade. Removing the old registration first keeps one
    // click from buying twice.
    button->onClick.Unregister(this, &UpgradePopupEntry::OnClick);
    button->onClick.Register(this, &UpgradePopupEntry::OnClick);
}

void UpgradePopupEntry::OnClick() {
    if (offersVideo) {
        shown->RvUpgrade();
        // Coins may have come in since the row was filled. Should the video fail, they can then be spent.
        if (shown->IsAffordable()) SetupButton(*shown);
    } else {
        shown->Upgrade();
    }
}

}  // namespace coil
