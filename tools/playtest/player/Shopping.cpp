/*
 * Reads the open-or-closed state of the upgrade panel's rows through the shared UpgradePopup
 * instance, which must exist before either function is called.
 */
#include "playtest/player/Shopping.h"

#include "economy/upgrades/UpgradeConfigData.h"
#include "economy/upgrades/UpgradePopup.h"
#include "economy/upgrades/UpgradePopupEntry.h"
#include "platform/ui/Controls.h"

namespace coil::playtest {

std::optional<size_t> NextPurchase() {
    // At the same price: length, then capacity, then speed.
    constexpr std::array<size_t, 3> kRowsByWorth{1, 2, 0};
    const auto& options = UpgradePopup::instance->currentOptions;
    std::optional<size_t> cheapest;
    for (const size_t row : kRowsByWorth) {
        const int price = options.at(row)->GetPrice();
        if (!options[row]->HasUpgrade() || !options[row]->IsAffordable()) continue;
        // Strictly less, so the order of `kRowsByWorth` settles ties: at prices of 50, 50 and 50
        // row 1 stays, while row 0 at 40 would replace it.
        if (!cheapest || price < options[*cheapest]->GetPrice()) cheapest = row;
    }
    return cheapest;
}

bool IsRowOutOfDate(size_t row) {
    const UpgradePopupEntry& entry = *UpgradePopup::instance->entries[row];
    return entry.videoButton->IsActive() || !entry.button->interactable;
}

}  // namespace coil::playtest
