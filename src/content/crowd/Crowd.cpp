/*
 * Reads the crowd's tuning once and passes it to the loaders that need it, which fill `Content`.
 * `BuildCrowd` runs later, while the main scene is built: it adds the egg popup and two managers,
 * and points the managers at data held in `Content`. The loaders therefore have to run first.
 */
#include "content/crowd/Crowd.h"

#include "content/MainScene.h"
#include "content/crowd/Species.h"
#include "content/kit/Kit.h"
#include "economy/eggs/EggMetaController.h"
#include "economy/eggs/EggUnlockedPopup.h"
#include "levels/MinerManager.h"
#include "platform/core/Assets.h"

namespace coil {
namespace {

void BuildEggPopup(Object& popups) {
    EggUnlockedPopup& popup = kit::AddView<EggUnlockedPopup>(popups, "EggUnlockedPopup");
    Object& card = kit::Furnish(popup, "Eggs unlocked!", {{}, {420, 480}}).card;
    kit::Showcase(card, {"eggs"}, {{0, 76}, {160, 160}});
    kit::Caption(card, "Tap the egg button to merge your eggs and earn coins.", {{0, -74}, {350, 80}});
    Button& okay = kit::TextButton(card, "EggUnlockedOkay", theme::kGreenButton, "Great!",
                                   {{0, -170}, {240, 76}}, {"check"})
                       .button;
    // The click calls `Close` on the popup itself, so the button needs no state of its own.
    kit::OnClick(okay, popup, &EggUnlockedPopup::Close);
}

}  // namespace

void LoadCrowd(Content& content) {
    const Json tuning = assets::ReadJson("tuning/crowd.json");
    LoadStickmen(content, tuning);
    LoadPiggy(content, tuning);
    LoadSnowman(content, tuning);
    LoadMiner(content, tuning);
    LoadTower(content, tuning);
    LoadProps(content);
    LoadLava(content);
    LoadDividingBoss(content, tuning);
    LoadJumpingBoss(content, tuning);
    LoadEgg(content, tuning);
}

void BuildCrowd(MainScene& main) {
    main.managers.AddChild("EggMetaController").Add<EggMetaController>().config = main.content.eggDrops;
    BuildEggPopup(main.popups);

    // The fields are set after `Add` has constructed the manager, so its constructor cannot rely
    // on them.
    MinerManager& miners = main.managers.AddChild("MinerManager").Add<MinerManager>();
    miners.minerConfigData = main.content.bonusMinerLevels;
    miners.minerPrefab = main.content.bonusMiner;
    miners.extraCashData = main.content.cash;
}

}  // namespace coil
