/*
 * Plays the egg board: it opens it, answers its panels, merges and places eggs, and closes it
 * again. Play makes at most one move a call and notes when the last one was; the visit ends once
 * the moves have dried up or it has lasted too long. A player that is not keen makes no moves and
 * only looks for the way out.
 */
#include "playtest/player/BoardPlayer.h"

#include "meta/DragController.h"
#include "meta/MergeController.h"
#include "meta/MetaGameManager.h"
#include "meta/SingleDragableObject.h"
#include "meta/SinglePlace.h"
#include "meta/SpawnController.h"
#include "meta/UIController.h"
#include "platform/core/Time.h"
#include "platform/render/Camera.h"
#include "platform/services/Services.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Graphics.h"
#include "playtest/player/Hand.h"
#include "playtest/player/Tapper.h"

namespace coil::playtest {
namespace {

// Prizes of eggs lead to more prizes, so it could stay for ever.
constexpr float kLongestVisit = 60;
constexpr float kSecondsBetweenVisits = 180;
constexpr float kSecondsBetweenVideos = 60;
// The bar takes a while to fill, and may end in a level-up.
constexpr float kLingerSeconds = 2.5f;

template <class Controller>
Controller& Board() {
    return *MetaGameManager::Require().Owner().Get<Controller>();
}

bool HasVideo() {
    return Services::GetPublisher().IsRewardedVideoAvailable();
}

// Zero where there is no egg to be picked up.
int EggLevelOn(const SinglePlace& place) {
    return place.IsBusy() && !place.IsMerging() ? place.GetCurentObject()->EggLevel : 0;
}

Vec2 OnScreen(const SinglePlace& place) {
    return Board<DragController>().DragCamera->WorldToScreen(place.GetPlaceSitPosition());
}

}  // namespace

bool BoardPlayer::Visit() {
    return keen && Board<SpawnController>().GetCollectedEggsAmount() > 0 &&
           tapper.TapAtMostEvery(kSecondsBetweenVisits, "OpenEggs");
}

bool BoardPlayer::AnswerPanels() {
    const UIController& ui = Board<UIController>();
    if (tapper.Tap(*ui.OfflineMetaInvomeGetButton) || tapper.Tap(*ui._offerAcceptButton)) return true;
    // An offer still on the screen counts as handled, although neither button took a tap this
    // time.
    if (!ui.IsShownWheel()) return ui.IsShownOffer();
    if (ui.IsSpinning()) return true;
    const bool isFree = ui.SpinButtonText->Owner().IsActive();
    // A free spin is taken by any player, and one for a video only by a keen player when a video
    // is ready. Otherwise the wheel is declined.
    tapper.Tap(isFree || (keen && HasVideo()) ? *ui.SpinWheelButton : *ui.NoSpinButton);
    return true;
}

bool BoardPlayer::Play() {
    const double now = Time::RealNow();
    if (!MetaGameManager::Require().IsMetaActive()) {
        // Both times are kept at the present while the board is closed, so a visit is measured
        // from its opening.
        arrival = lastMove = now;
        return false;
    }
    if (!Board<DragController>().DragCamera->IsRunning()) return true;
    const bool stays = keen && now < arrival + kLongestVisit;
    // The first that succeeds ends the search, so an egg is placed only when no pair was dragged.
    // A merge still running also puts off the closing.
    if (stays && (MergePair() || PlaceEgg() || Board<MergeController>().IsMerging())) lastMove = now;
    // With the last move at 100 s, closing starts after 102.5 s. Past the longest visit no moves
    // are made, so the same wait then runs out.
    if (!keen || now > lastMove + kLingerSeconds) tapper.Tap("CloseMeta");
    return true;
}

bool BoardPlayer::MergePair() {
    std::map<int, Ref<SinglePlace>> singles;
    for (const Ref<SinglePlace> place : World::FindAll<SinglePlace>()) {
        const int level = EggLevelOn(*place);
        if (level == 0 || !Board<SpawnController>().CanSpawnEgg(level)) continue;
        // An entry already there is left alone and returned. With eggs of levels 1, 2 and 1, the
        // third finds the first and is dragged onto it.
        const auto [twin, isFirst] = singles.emplace(level, place);
        if (isFirst) continue;
        hand.Drag(OnScreen(*place), OnScreen(*twin->second));
        return true;
    }
    return false;
}

bool BoardPlayer::PlaceEgg() {
    const SpawnController& spawner = Board<SpawnController>();
    if (!spawner.HasFreeSpace()) return false;
    Button& spawn = *Board<UIController>().MetaEggSpawnButon;
    // Collected eggs are used up first; a video is considered only when none are left.
    if (spawner.GetCollectedEggsAmount() > 0) return tapper.Tap(spawn);
    return HasVideo() && tapper.TapAtMostEvery(kSecondsBetweenVideos, "BestEgg");
}

}  // namespace coil::playtest
