/*
 * Reads the gameplay tuning and puts the game's managers and services into the scene as
 * components. The data passes from the JSON file into the content, and from there into the data
 * manager and the pools. LoadGameData therefore has to come before BuildManagers.
 */
#include "content/MainScene.h"
#include "content/flow/Flow.h"
#include "foundation/BrenmarController.h"
#include "foundation/BrenmarPlayer.h"
#include "foundation/DataManager.h"
#include "foundation/GameManager.h"
#include "foundation/PlayerController.h"
#include "foundation/PoolManager.h"
#include "foundation/PopupManager.h"
#include "foundation/SoundManager.h"
#include "foundation/TimeManager.h"
#include "foundation/VibrationManager.h"
#include "platform/core/Assets.h"
#include "services/AdsManager.h"
#include "services/AnalyticsManager.h"
#include "services/AndroidReviewManager.h"
#include "services/Diagnostics.h"
#include "services/RateUsManager.h"
#include "services/ServiceSetup.h"

namespace coil {

// The file is limited to the four keys named here, so a new setting must be added both to that
// list and to the struct. The travel time and the upgrade delay go through a check for positive
// values, while maxY is taken as it is.
void LoadGameData(Content& content) {
    const Json file = assets::ReadJson("tuning/gameplay.json");
    file.AllowOnly({"upgradeDelay", "travelTime", "maxY", "curve"});
    const GameplayData gameplay{.curve = file.Get<Curve>("curve"),
                                .maxY = file.Get<float>("maxY"),
                                .travelTime = file["travelTime"].Positive(),
                                .upgradeDelay = file["upgradeDelay"].Positive()};
    content.gameData = std::make_shared<GameData>(GameData{std::make_shared<GameplayData>(gameplay)});
}

void BuildManagers(MainScene& main) {
    Object& managers = main.managers;
    // Takes the game data as it stands now, so the content must be loaded already.
    managers.Add<DataManager>(main.content.gameData, main.content.stickmanColors);
    managers.Add<BrenmarController>();
    managers.AddChild("Player").Add<BrenmarPlayer>();
    managers.Add<PlayerController>();
    managers.Add<GameManager>();
    managers.Add<VibrationManager>();
    managers.Add<SoundManager>();
    managers.Add<TimeManager>().defaultCurve = Curve::EaseInOut();
    managers.AddChild("Pools").Add<PoolManager>().data =
        std::make_shared<PoolData>(PoolData{main.content.pooled});
    // This one lives on the popup root, not with the other managers.
    main.popups.Add<PopupManager>();
}

// The setup components are added ahead of the managers; keep that order when adding a service.
void BuildServices(MainScene& main) {
    Object& services = main.scene.AddRoot("Services");
    services.Add<CrashReportSetup>();
    services.Add<OnlineServicesSetup>();
    services.Add<AnalyticsSetup>();
    services.Add<AnalyticsManager>();
    services.Add<AdsManager>();
    services.Add<RateUsManager>();
    services.Add<AndroidReviewManager>();
    services.Add<MemoryPlugin>();
    services.Add<MetadataLogger>();
}

}  // namespace coil
