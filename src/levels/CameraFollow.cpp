#include "levels/CameraFollow.h"

#include "economy/upgrades/UpgradeConfigData.h"
#include "levels/LevelLoaderAsync.h"
#include "levels/LevelStructure.h"
#include "platform/core/Time.h"
#include "snake/Snake.h"
#include "snake/SnakeData.h"
#include "snake/SnakeManager.h"
#include "snake/SnakeMovement.h"

namespace coil {
namespace {

constexpr float kLingerSeconds = 1;

Ref<Snake> MainSnake() {
    return SnakeManager::Require().mainSnake;
}

int LengthLevel(const Snake& snake) {
    return snake.data->SnakeLength->GetLevel();
}

}  // namespace

void CameraFollow::Wake() {
    if (&Require() == this) {
        Owner().KeepAcrossScenes();
    } else {
        Owner().Destroy();
    }
}

void CameraFollow::LateStep() {
    const Ref<Snake> snake = MainSnake();
    if (tutorial || !snake) return;
    Vec3 followed = snake->Owner().Position();
    // Keeping to the levels' axis steadies the view while the snake corkscrews from one to the next.
    if (snake->snakeMovement->blockInput) followed.x = 0;
    const Vec3 goal = ViewOf(followed, LengthLevel(*snake));
    Owner().SetPosition(Lerp(Owner().Position(), goal, Time::Delta() * speed));
}

Vec3 CameraFollow::ViewOf(Vec3 point, int lengthLevel) const {
    const float pullBack = distancePerLevel * static_cast<float>(lengthLevel);
    return Vec3(point.x, 0, point.z) + offset - Owner().Forward() * pullBack;
}

Task CameraFollow::StartTutorial(Ref<Object> target, std::function<void()> action) {
    const Ref<Snake> snake = MainSnake();
    if (tutorial || !snake || !target) co_return;
    if (std::ranges::find(executedTutorials, target) != executedTutorials.end()) co_return;
    executedTutorials.push_back(target);

    const int level = LengthLevel(*snake);
    snake->snakeMovement->canMove = false;
    tutorial = true;

    const Vec3 start = Owner().Position();
    for (float t = 0; t < 1 && target; t += Time::Delta()) {
        Owner().SetPosition(Lerp(start, ViewOf(target->Position(), level), testCurve.Evaluate(t)));
        co_await NextFrame();
    }
    if (target) {
        if (action) Guarded(action);
        co_await RealSeconds(kLingerSeconds);
    }
    // When the target goes with its level, following takes over from wherever the camera is.
    for (float t = 0; t < 1 && target; t += Time::Delta()) {
        const Vec3 home = ViewOf(snake->Owner().Position(), level);
        Owner().SetPosition(Lerp(ViewOf(target->Position(), level), home, testCurve.Evaluate(t)));
        co_await NextFrame();
    }

    snake->snakeMovement->canMove = true;
    tutorial = false;
}

void CameraFollow::Test() {
    Owner().SetPosition(MainSnake()->Owner().Position() + offset);
}

void CameraFollow::UnlockEvent() {
    StartTutorial(LevelLoaderAsync::Require().currentLevelStructure->Owner());
}

}  // namespace coil
