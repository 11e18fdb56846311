/*
 * Puts rings along the snake's body, one for each level that its three upgrades have all reached.
 * The count is checked when the snake's data arrives and after each upgrade, and LateStep then
 * places and scales the rings along the tube on each frame.
 */
#include "snake/ChinSnake.h"

#include "economy/upgrades/UpgradeConfigData.h"
#include "foundation/VibrationManager.h"
#include "platform/render/ParticleEffect.h"
#include "platform/render/TubeRenderer.h"
#include "snake/Snake.h"
#include "snake/SnakeData.h"
#include "ui/screens/InGameScreen.h"

namespace coil {
namespace {

constexpr std::string_view kRingMessage = "幸运转盘（12.5%）";
// More than any body has room for, whatever levels a save claims.
constexpr int kMostRings = 200;

}  // namespace

void ChinSnake::Start() {
    snake->onDataPopulated.Register(this, &ChinSnake::OnDataPopulated);
}

void ChinSnake::OnDataPopulated() {
    const SnakeData& data = *snake->data;
    for (const auto& option : {data.SnakeCapacity, data.SnakeSpeed, data.SnakeLength}) {
        option->onUpgradeOption.Register(this, &ChinSnake::CheckSnakeChin);
    }
    // Creates the rings already earned by the levels in the data, without waiting for an upgrade.
    // The arguments are ignored.
    CheckSnakeChin({}, 0);
}

void ChinSnake::CheckSnakeChin(std::string_view /*optionName*/, int /*level*/) {
    const SnakeData& data = *snake->data;
    // The lowest level decides: capacity 3, speed 5 and length 4 give 3 rings.
    const int rings = std::min({data.SnakeCapacity->GetLevel(), data.SnakeSpeed->GetLevel(),
                                data.SnakeLength->GetLevel(), kMostRings});
    // Rings are added but not removed, so a lower count leaves the list as it is.
    while (std::ssize(chinsList) < rings) {
        CreateChin();
        snake->levelUpFx->Play();
        VibrationManager::Instance().StrongVibration();
        InGameScreen::instance->TextFeedback(kRingMessage);
    }
}

void ChinSnake::CreateChin() {
    Object& ring = chinPrefab.Copy({.parent = chinParent});
    chinsList.emplace_back(ring);
    ring.SetActive(true);
}

void ChinSnake::LateStep() {
    for (int i = 0; i < std::ssize(chinsList); ++i) {
        Object& ring = *chinsList[i];
        ring.SetPose({GetPosition(i) + offset * RingSize(i), GetRotation(i)});
        ring.SetLocalScale(RingSize(i));
    }
}

Vec3 ChinSnake::GetPosition(int index) const {
    const std::optional<Ray> spot = AlongTube(DistanceOf(index, lengthStep));
    return spot ? spot->origin : Vec3{};
}

Quat ChinSnake::GetRotation(int index) const {
    const std::optional<Ray> spot = AlongTube(DistanceOf(index, lengthStep * snake->HeadScale()));
    return spot ? LookAlong(spot->direction) : kNoRotation;
}

float ChinSnake::RingSize(int index) const {
    return snake->HeadScale() - incrementalRadius * static_cast<float>(index);
}

// Every ring before this one takes up its own size and a gap.
float ChinSnake::DistanceOf(int index, float gap) const {
    // The sizes shrink evenly, so their sum is the count times the mean of the first and the last.
    // For sizes 1, 0.9 and 0.8 before ring 3, the mean is 0.9, and a gap of 0.2 puts it 3.3 beyond
    // lengthStep. For ring 0 the product is zero, whatever the mean.
    const float meanSize = (RingSize(0) + RingSize(index - 1)) / 2;
    return lengthStep + static_cast<float>(index) * (meanSize + gap);
}

std::optional<Ray> ChinSnake::AlongTube(float distance) const {
    const std::vector<Vec3>& points = snake->tube->points;
    for (size_t i = 1; i < points.size(); ++i) {
        const Vec3 piece = points[i] - points[i - 1];
        const float length = Length(piece);
        // Walks the tube from its first point. With pieces of length 1, a distance of 2.5 leaves
        // 0.5 on the third piece. A negative distance is clamped to the first point.
        if (length > distance) return Ray{points[i - 1] + Unit(piece) * std::max(distance, 0.0f), piece};
        distance -= length;
    }
    // The tube is too short for this distance, or has fewer than two points. Callers then use a
    // zero position or no rotation.
    return std::nullopt;
}

}  // namespace coil
