/*
 * Binds itself in stages: to the publisher's notice, then to the snake's creation and the capacity
 * upgrade, and last to the snake's data and belly. The upgrade, the data and the belly all lead to
 * UpdateWidget. It reads count and capacity afresh, so the order in which they report does not
 * matter.
 */
#include "ui/hud/BoneWidget.h"

#include "economy/upgrades/UpgradeConfigData.h"
#include "platform/anim/Tween.h"
#include "platform/services/Services.h"
#include "platform/ui/Graphics.h"
#include "services/ABTestManager.h"
#include "snake/Snake.h"
#include "snake/SnakeManager.h"
#include "snake/SnakeSize.h"

namespace coil {

void BoneWidget::Wake() {
    Services::GetPublisher().onReady.Register(this, &BoneWidget::OnHalvaneReady);
}

// The snake is made on the same notice, before or after this.
void BoneWidget::OnHalvaneReady() {
    SnakeManager::Require().onSnakeCreated.Register(this, &BoneWidget::SnakeCreated);
    // For a snake that is already there; the registration above is for one made later.
    Snake::Find().IfSome([this](Snake& snake) { SnakeCreated(snake); });
    ABTestManager::Require().fasterProgression.capacity->onUpgradeOption.Register(this,
                                                                                  &BoneWidget::UpdateWidget);
    UpdateWidget();
}

void BoneWidget::SnakeCreated(Snake& snake) {
    _snake = snake;
    snake.onDataPopulated.Register(this, &BoneWidget::UpdateWidget);
    snake.snakeBelly->onBoneChange.Register(this, &BoneWidget::UpdateWidget);
}

void BoneWidget::UpdateWidget() {
    // The upgrade, or the call in OnHalvaneReady, can come before there is a snake.
    if (!_snake) return;
    scaleAnimation->PlayFrom(0);
    const int count = _snake->snakeBelly->BoneCount();
    const int capacity = _snake->Capacity();
    boneLabel->SetText(fmt::format("{0}/{1}", count, capacity));
    // Full starts at equality: 20/20 and an overfull 25/20 take `maxColor`, while 19/20 is white.
    boneLabel->color = count < capacity ? kWhite : maxColor;
}

}  // namespace coil
