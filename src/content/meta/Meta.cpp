/*
 * Loads the tuning of the egg game and assembles its objects. LoadMeta must run first, since
 * BuildMeta reads the tuning through the content. The controllers all go on one root object, where
 * the interface builders later look them up through the UIController's owner, so controllers are
 * added before the interface is built.
 */
#include "content/meta/Meta.h"

#include "content/meta/Board.h"
#include "content/meta/BoardEgg.h"
#include "content/meta/MetaInterface.h"
#include "content/meta/MetaTuning.h"
#include "meta/BestEggRewardedButton.h"
#include "meta/DragController.h"
#include "meta/LevelUpController.h"
#include "meta/MergeController.h"
#include "meta/MetaGameManager.h"
#include "meta/MetaMoneyGeneratorController.h"
#include "meta/MetaTutorialController.h"
#include "meta/SpawnController.h"
#include "meta/UIController.h"
#include "platform/render/Camera.h"

namespace coil {
namespace {

// A pointer on the middle of an egg points at the board behind it.
constexpr Vec3 kCarryOffset{0, 0, -0.6f};

void AddEggHandling(Object& root, const Board& board, const MetaTuning& tuning) {
    SpawnController& spawner = root.Add<SpawnController>();
    spawner.ParentTransform = board.eggs;
    spawner.EggsOptions = tuning.eggs;
    // The tutorial uses the first egg of the list, which therefore must not be empty.
    spawner._tutorialEgg = tuning.eggs.front();
    spawner._tutorialSpawnPlaces = board.tutorialPlaces;

    MergeController& merger = root.Add<MergeController>();
    merger.MergeAnimationLenght = kMergeSeconds;
    merger.LittleMergeAnimationLenght = kLittleMergeSeconds;

    DragController& drag = root.Add<DragController>();
    drag.DragCamera = board.camera;
    drag.Diffrence = kCarryOffset;
    drag.HasLight = true;
}

// The interface builders fetch all three of these controllers or fill fields in them, so this has
// to run before BuildMetaScreen and BuildMetaPrizes.
void AddRewards(Object& root, const Content& content) {
    const MetaTuning& tuning = *content.meta;
    LevelUpController& levels = root.Add<LevelUpController>();
    levels._levelUps = tuning.plan;
    levels._lastLevelsAmount = tuning.repeatingPrizes;
    levels._customizationsData = content.skins;

    BestEggRewardedButton& bestEgg = root.Add<BestEggRewardedButton>();
    bestEgg.ShowTime = tuning.bestEggStays;
    bestEgg.WaitTime = tuning.bestEggPause;

    MetaMoneyGeneratorController& income = root.Add<MetaMoneyGeneratorController>();
    income._timeBetweenMoneyGeneration = tuning.incomePeriod;
    income._offlineMoneyGneratorModifier = tuning.awayShare;
    income._minTimeForUI = tuning.awayWithoutPanel;
    income._maxTimeForGenerateMoneyOffline = tuning.awayCap;
}

}  // namespace

void LoadMeta(Content& content) {
    content.meta = std::make_shared<MetaTuning>(MetaTuning::Read());
}

void BuildMeta(MainScene& main) {
    const MetaTuning& tuning = *main.content.meta;
    const Board board = BuildBoard(main.scene);
    Object& root = main.scene.AddRoot("MetaGame");
    MetaGameManager& manager = root.Add<MetaGameManager>();
    manager.MetaGamePrefabs = {board.view};
    manager.MainGameObjects = {main.steering};
    AddEggHandling(root, board, tuning);
    AddRewards(root, main.content);
    // BuildMetaHints looks this controller up and fills in the rest of its fields.
    root.Add<MetaTutorialController>()._extraEggsAmount = tuning.tutorialEggs;

    UIController& ui = root.Add<UIController>();
    // This comes before the hints, because it creates the MetaGameUI object under which they hang.
    BuildMetaScreen(main, ui, tuning);
    BuildMetaHints(ui, board);
    BuildMetaPrizes(main, ui, tuning);
    // The curtain's timing is taken from the MetaGameManager on the same root.
    BuildMetaTransition(main, ui);
}

}  // namespace coil
