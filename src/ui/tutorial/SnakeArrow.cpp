/*
 * Each late step puts the arrow at the snake's head and turns it to whatever Target picks. A full
 * belly takes precedence over an upgrade, and an unfinished tutorial rules out both. The tutorial
 * is looked up at the start and again after each scene load.
 */
#include "ui/tutorial/SnakeArrow.h"

#include "economy/upgrades/UpgradeConfigData.h"
#include "economy/upgrades/UpgradePopup.h"
#include "levels/DeliverTrigger.h"
#include "levels/LevelLoaderAsync.h"
#include "levels/LevelStructure.h"
#include "levels/UpgradeTrigger.h"
#include "snake/Snake.h"
#include "ui/tutorial/Tutorial.h"

namespace coil {
namespace {

// In head scales.
constexpr float kNearTarget = 5;
// Levels 0 and 1 give the hint, and from level 2 on it stays away.
constexpr int kLevelsWithUpgradeHint = 2;

}  // namespace

void SnakeArrow::Start() {
    tutorial = Tutorial::Find().UnwrapOr(nullptr);
    World::OnSceneLoaded().Register(this, &SnakeArrow::CheckAgain);
}

Task SnakeArrow::CheckAgain(Ref<Scene> scene) {
    while (scene && !scene->IsLoaded()) co_await NextFrame();
    tutorial = Tutorial::Find().UnwrapOr(nullptr);
}

void SnakeArrow::LateStep() {
    const Object& head = snake->Owner();
    const Ref<Object> target = Target();
    // The target is tested first, because ShowArrow needs a real object.
    arrow->SetActive(target && ShowArrow(head, *target));
    arrow->SetLocalScale(head.LocalScale() * multiplyScale);
    arrow->SetPosition(head.Position());
    if (target) arrow->LookAt(target->Position());
}

Ref<Object> SnakeArrow::Target() const {
    // The tutorial points with an arrow of its own until it finishes.
    if (tutorial && !tutorial->TutoFinished()) return {};
    const Ref<LevelStructure> level = LevelLoaderAsync::Require().currentLevelStructure;
    if (!level) return {};
    if (snake->CapacityFull()) return level->deliver ? &level->deliver->Owner() : nullptr;
    if (snake->isOnSafeSpot && level->upgrade && HasUpgradeToBuy()) return level->upgrade->Owner();
    return {};
}

bool SnakeArrow::ShowArrow(const Object& player, const Object& target) const {
    // The limit grows with the head: at a head scale of 2 the arrow hides within 10 units.
    return Distance(player.Position(), target.Position()) >= kNearTarget * snake->HeadScale();
}

bool SnakeArrow::HasUpgradeToBuy() const {
    if (LevelLoaderAsync::Require().Level() >= kLevelsWithUpgradeHint) return false;
    return std::ranges::any_of(UpgradePopup::instance->currentOptions, [](const auto& option) {
        return option->HasUpgrade() && option->IsAffordable();
    });
}

}  // namespace coil
