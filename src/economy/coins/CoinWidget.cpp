/*
 * Redraws the coin counter at the start and at each onCoinChange, reading the whole balance each
 * time instead of adding up changes.
 */
#include "economy/coins/CoinWidget.h"

#include "economy/coins/CoinManager.h"
#include "platform/anim/Tween.h"
#include "platform/ui/Graphics.h"

namespace coil {

void CoinWidget::Start() {
    UpdateWidget();
    CoinManager::Instance().onCoinChange.Register(this, &CoinWidget::UpdateWidget);
}

void CoinWidget::UpdateWidget() {
    scaleAnimation->PlayFrom(0);
    coinText->SetText(std::to_string(CoinManager::Instance().coinCurrency.Get()));
}

}  // namespace coil
