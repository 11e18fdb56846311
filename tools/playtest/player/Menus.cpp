/*
 * Picks the next thing to tap among popups, shops, chests and offers. Answer and Browse are chains
 * that stop at the first step that reports doing something, so the order of their terms is the
 * order of priority. Offers, chests and the skin depend on `takesOffers`, while ways out and
 * affordable upgrades do not.
 */
#include "playtest/player/Menus.h"

#include "economy/chests/Chest.h"
#include "economy/chests/ChestAreaUI.h"
#include "economy/coins/CoinManager.h"
#include "economy/skins/CustomizationScreen.h"
#include "economy/skins/CustomizationsData.h"
#include "economy/skins/SkinEntity.h"
#include "economy/upgrades/UpgradePopup.h"
#include "economy/upgrades/UpgradePopupEntry.h"
#include "platform/services/Services.h"
#include "platform/services/local/LocalPublisher.h"
#include "platform/ui/Controls.h"
#include "playtest/player/Shopping.h"

namespace coil::playtest {
namespace {

constexpr std::array kPopupOffers{"TestSuccess", "OfflineDouble", "CleanMapVideo", "ChestVideo"};
// Tried after the popup offers, so a popup that has both gives its video first when one is wanted.
constexpr std::array kWaysOut{"ClosePrivacy",   "CloseSettings", "CloseAlert",      "CloseInterstitial",
                              "CloseRate",      "TestFail",      "EggUnlockedOkay", "RewardCollect",
                              "OfflineCollect", "CleanMapSkip",  "ChestClose",      "BossClaim",
                              "CloseSkins"};
constexpr std::array kPassingOffers{"BoosterVideo",       "SpeedBoosterOffer", "CapacityBoosterOffer",
                                    "LengthBoosterOffer", "EggBoosterOffer",   "CashOffer"};
// So that it still gets round to playing.
constexpr float kSecondsBetweenOffers = 45;

bool IsVideoPlaying() {
    // The cast is to a reference, so it throws if the publisher is of another kind. The player has
    // to run with the local one.
    return dynamic_cast<const LocalPublisher&>(Services::GetPublisher()).IsVideoPlaying();
}

// The place in the shop of the skin to buy: the first for coins, while it has only the one that it began
// with.
std::optional<size_t> SkinToBuy() {
    const CustomizationsData& shop = *CustomizationScreen::instance->_customizationsData;
    // Owning a second skin ends the shopping, so at most one is bought.
    if (shop.CustomizationsPersistanceData.OwnedSkins.size() > 1) return std::nullopt;
    const auto skin = std::ranges::find_if(shop.Skins, [&](const auto& skin) {
        return skin->_type == CustomizationsData::Type::Cash && !shop.HasSkin(skin->ID);
    });
    // Only the first unowned skin for coins is considered. If it is too dear, no cheaper one
    // further on is looked for.
    if (skin == shop.Skins.end() || !CoinManager::Instance().HasEnoughCoins((*skin)->NumberNeeded)) {
        return std::nullopt;
    }
    return skin - shop.Skins.begin();
}

}  // namespace

bool Menus::Answer() {
    // A running video counts as something done, which holds back all taps until it ends. The skin
    // comes before the popups because those include "CloseSkins", which would shut the shop before
    // the purchase.
    return IsVideoPlaying() || BuySkin() || AnswerPopups() || board.AnswerPanels() || board.Play() ||
           BuyUpgrade();
}

bool Menus::Browse() {
    if (!takesOffers) return false;
    const auto take = [this](const char* name) { return tapper.TapAtMostEvery(kSecondsBetweenOffers, name); };
    // The shop is opened only when there is a skin to buy, and the passing offers come last.
    return (SkinToBuy() && take("OpenSkins")) || OpenChest() || board.Visit() ||
           (WantsVideo() && std::ranges::any_of(kPassingOffers, take));
}

std::string_view Menus::Doing() const {
    return IsVideoPlaying() ? "video" : tapper.Target();
}

bool Menus::WantsVideo() const {
    return takesOffers && Services::GetPublisher().IsRewardedVideoAvailable();
}

bool Menus::AnswerPopups() {
    const auto tap = [this](const char* name) { return tapper.Tap(name); };
    // A boss gives either its chest or the video's reward.
    if (WantsVideo() && hasHadChest && tap("BossVideo")) return true;
    return (WantsVideo() && std::ranges::any_of(kPopupOffers, tap)) || std::ranges::any_of(kWaysOut, tap);
}

bool Menus::BuyUpgrade() {
    const UpgradePopup& panel = *UpgradePopup::instance;
    if (!panel.isOpen) return false;
    // While there is a next purchase, the videos in the panel are left alone, even if its row is
    // out of date and nothing is tapped.
    if (const auto row = NextPurchase())
        return !IsRowOutOfDate(*row) && tapper.Tap(*panel.entries[*row]->button);
    return WantsVideo() && std::ranges::any_of(panel.entries, [this](Ref<UpgradePopupEntry> row) {
               return row->videoButton->IsActive() && tapper.Tap(*row->button);
           });
}

bool Menus::BuySkin() {
    const std::optional<size_t> place = takesOffers ? SkinToBuy() : std::nullopt;
    if (!place) return false;
    const auto cards = CustomizationScreen::instance->Panel->AllInChildren<SkinEntity>();
    // The place in the shop's list serves as an index into the cards, so both must be in the same
    // order. The size check covers cards that are not there yet.
    return *place < cards.size() && tapper.Tap(*cards[*place]->Owner().Get<Button>());
}

bool Menus::OpenChest() {
    return std::ranges::any_of(World::FindAll<ChestWidgetUI>(), [this](Ref<ChestWidgetUI> widget) {
        // Set as soon as a chest is seen, opened or not, and kept from then on. AnswerPopups needs
        // it before it takes the boss's video instead of the chest.
        hasHadChest |= widget->chest != nullptr;
        // A chest that cannot be opened yet is tapped only when a video is wanted.
        return widget->chest && (widget->chest->CanOpen() || WantsVideo()) &&
               tapper.TapAtMostEvery(kSecondsBetweenOffers, *widget->Owner().Get<Button>());
    });
}

}  // namespace coil::playtest
