/*
 * Copies the fever's gauge to a bar in every frame and makes its colour pulse during a fever.
 * Until it has a fever to show, it keeps looking for the snake.
 */
#include "snake/SnakeFeverWidget.h"

#include "platform/core/Time.h"
#include "platform/ui/Graphics.h"
#include "snake/Snake.h"
#include "snake/SnakeFever.h"

namespace coil {
namespace {

// In radians a second.
constexpr double kPulseRate = 10;
constexpr float kFaintestGlow = 0.5f;

float Glow() {
    // The sine's range of -1 to 1 becomes 0 to 1, so a sine of 0 gives a glow of 0.75.
    const float wave = (static_cast<float>(std::sin(Time::Now() * kPulseRate)) + 1) / 2;
    return Lerp(kFaintestGlow, 1.0f, wave);
}

}  // namespace

void SnakeFeverWidget::GetSnakeFever(Snake& obj) {
    fever = obj.Owner().GetInChildren<SnakeFever>();
}

void SnakeFeverWidget::Wake() {
    // Kept so that the bar can return to it after a fever.
    defaultColor = feverBar->color;
}

void SnakeFeverWidget::FrameStep() {
    if (fever) {
        feverBar->fillAmount = fever->percentage;
    } else {
        Snake::Find().IfSome([this](Snake& snake) { fever = snake.snakeFever; });
    }
    const bool feverish = fever && fever->feverMode == SnakeFever::FeverMode::On;
    feverBar->color = feverish ? Lerp(defaultColor, colorGlow, Glow()) : defaultColor;
}

}  // namespace coil
