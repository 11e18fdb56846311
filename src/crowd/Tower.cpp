/*
 * Colours the stickmen on a tower and swaps them for ragdolls when it falls. DestroyTower reaches
 * just the stickmen that UpdateStickmans last listed, so the list must be refreshed when they
 * change.
 */
#include "crowd/Tower.h"

#include "crowd/StickmanColorConfigData.h"
#include "crowd/StickmanRagdoll.h"
#include "foundation/DataManager.h"
#include "levels/LevelStructure.h"
#include "platform/render/Renderer.h"
#include "snake/Snake.h"

namespace coil {

void TowerHuman::Start() {
    snakeHead = Snake::Require();
    snakeHeadTransform = snakeHead->Owner();
    UpdateColor();
}

// By its own level, which may be the one that is loaded ahead.
void TowerHuman::UpdateColor() {
    const int level = Owner().Root().Get<LevelStructure>()->level;
    _meshRenderer->material =
        DataManager::Require().StickmanColorConfig()->GetMaterial(Owner().LocalScale().x, level);
    // The limbs take the same material, so the colour does not change when the ragdoll replaces
    // the figure.
    for (const Ref<Renderer> limb : ragdoll->Owner().AllInChildren<Renderer>()) {
        limb->material = _meshRenderer->material;
    }
}

void TowerHuman::OnTowerDestroyed() {
    // The ragdoll has to leave its parent before this object is switched off.
    ragdoll->StartRagdoll();
    Owner().SetActive(false);
}

void Tower::DestroyTower() {
    renderer->SetEnabled(false);
    for (const Ref<TowerHuman> stickman : stickmans) stickman->OnTowerDestroyed();
}

void Tower::UpdateStickmans() {
    stickmans = Owner().AllInChildren<TowerHuman>();
}

}  // namespace coil
