/*
 * Settles on one player at wake, found in the scene or copied from the prefab, and can later move
 * it to where a level's own player stands.
 */
#include "foundation/PlayerController.h"

#include "foundation/BrenmarPlayer.h"

namespace coil {

void PlayerController::Wake() {
    instance = this;
    currentBrenmarPlayer = World::FindFirst<BrenmarPlayer>();
    // A player found in the scene is used as it is; the calls that keep objects across scenes are
    // reached only for a copy.
    if (currentBrenmarPlayer) return;
    if (!brenmarPlayerPrefab) return Log::Error("No Player in the scene");
    currentBrenmarPlayer = brenmarPlayerPrefab.Copy({Vec3{}, kNoRotation});
    Owner().KeepAcrossScenes();
    currentBrenmarPlayer->Owner().KeepAcrossScenes();
}

void PlayerController::FindPlayerAndChangeIt() {
    const Ref<BrenmarPlayer> found = World::FindFirst<BrenmarPlayer>();
    Object& current = currentBrenmarPlayer->Owner();
    if (!found || &found->Owner() == &current) return;
    current.SetPose({found->Owner().Position(), found->Owner().Rotation()});
    current.SetActive(true);
    found->Owner().Destroy();
}

}  // namespace coil
