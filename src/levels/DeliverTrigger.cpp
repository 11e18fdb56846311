#include "levels/DeliverTrigger.h"

#include "levels/MoneyMachine.h"
#include "platform/services/Services.h"
#include "snake/Snake.h"
#include "snake/SnakeSize.h"

namespace coil {
namespace {

// A belly of any size empties in about the same time.
constexpr float kUnloadSeconds = 2;

}  // namespace

void DeliverTrigger::Start() {
    snake = Snake::Require();
}

void DeliverTrigger::OnContactBegins(Collider&) {
    const int bones = snake->snakeBelly->BoneCount();
    if (bones == 0) return;
    delay = kUnloadSeconds / static_cast<float>(bones);
    unloading = bones;
    UnblockUnlessUpgrading();
    Services::GetCrashReporter().Log("Money Trigger");
}

void DeliverTrigger::OnContactLasts(Collider& other) {
    if (HeldFor(delay, other)) {
        snake->DeliverBone(deliveryPosition, moneyMachine);
        counter = 0;
    }
    held = Unloaded();
}

std::optional<float> DeliverTrigger::Unloaded() const {
    const int left = snake ? snake->snakeBelly->BoneCount() : 0;
    if (left == 0 || unloading == 0) return std::nullopt;
    // The next bone's wait counts too, so that it fills smoothly.
    const float unloaded = static_cast<float>(unloading - left) + Clamp01(counter / delay);
    return Clamp01(unloaded / static_cast<float>(unloading));
}

}  // namespace coil
