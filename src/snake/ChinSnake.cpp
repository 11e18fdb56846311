#include "snake/ChinSnake.h"

#include "economy/upgrades/UpgradeConfigData.h"
#include "foundation/VibrationManager.h"
#include "platform/render/ParticleEffect.h"
#include "platform/render/Renderer.h"
#include "platform/render/TubeRenderer.h"
#include "snake/Snake.h"
#include "snake/SnakeData.h"
#include "snake/SnakeSize.h"
#include "ui/screens/InGameScreen.h"

namespace coil {
namespace {

constexpr std::string_view kRingMessage = "幸运转盘（12.5%）";
// More than any body has room for, whatever levels a save claims.
constexpr int kMostRings = 200;
// How far a ring that meets the head moves back at a time, in ring sizes.
constexpr float kSlide = 0.1f;
// Rings lie at least so far apart, in ring sizes.
constexpr float kLeastApart = 0.8f;
constexpr int kRimPoints = 8;

}  // namespace

void ChinSnake::Start() {
    snake->onDataPopulated.Register(this, &ChinSnake::OnDataPopulated);
}

void ChinSnake::OnDataPopulated() {
    const SnakeData& data = *snake->data;
    for (const auto& option : {data.SnakeCapacity, data.SnakeSpeed, data.SnakeLength}) {
        option->onUpgradeOption.Register(this, &ChinSnake::CheckSnakeChin);
    }
    CheckSnakeChin({}, 0);
}

void ChinSnake::CheckSnakeChin(std::string_view /*optionName*/, int /*level*/) {
    const SnakeData& data = *snake->data;
    const int rings = std::min({data.SnakeCapacity->GetLevel(), data.SnakeSpeed->GetLevel(),
                                data.SnakeLength->GetLevel(), kMostRings});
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

// Rings lie their own size and a gap apart along the tube, from where it leaves the head, which is drawn
// larger than the neck and may have turned back over it. Where the tube folds or lies on itself, a ring moves
// on until it is clear of those before it.
void ChinSnake::LateStep() {
    const Ref<MeshRenderer> head = snake->snakeBelly->snakeHead;
    const Bounds headBounds = head && head->mesh ? head->mesh->GetBounds() : Bounds{};
    float distance = lengthStep;
    for (int i = 0; i < std::ssize(chinsList); ++i) {
        const float size = RingSize(i);
        const auto crowded = [&](const Ray& spot) {
            const Vec3 place = spot.origin + offset * size;
            return MeetsHead(spot, size, headBounds) ||
                   std::any_of(chinsList.begin(), chinsList.begin() + i, [&](const Ref<Object> placed) {
                       return Distance(placed->Position(), place) < kLeastApart * size;
                   });
        };
        std::optional<Ray> spot = RingAt(distance, size);
        while (spot && crowded(*spot)) {
            distance += kSlide * size;
            spot = RingAt(distance, size);
        }
        Object& ring = *chinsList[i];
        ring.SetPose({(spot ? spot->origin : Vec3{}) + offset * size,
                      spot ? LookAlong(spot->direction) : kNoRotation});
        ring.SetLocalScale(size);
        distance += size + lengthStep;
    }
}

float ChinSnake::RingSize(int index) const {
    return snake->HeadScale() - incrementalRadius * static_cast<float>(index);
}

std::optional<Vec3> ChinSnake::AlongTube(float distance) const {
    const std::vector<Vec3>& points = snake->tube->points;
    for (size_t i = 1; i < points.size(); ++i) {
        const Vec3 piece = points[i] - points[i - 1];
        const float length = Length(piece);
        if (length > distance) return points[i - 1] + Unit(piece) * std::max(distance, 0.0f);
        distance -= length;
    }
    return std::nullopt;
}

// Aimed along the tube across the ring's width, so that it sits square in a bend.
std::optional<Ray> ChinSnake::RingAt(float distance, float size) const {
    const std::optional<Vec3> spot = AlongTube(distance), after = AlongTube(distance + size / 2);
    if (!spot || !after) return std::nullopt;
    return Ray{*spot, Unit(*after - AlongTube(distance - size / 2).value_or(*spot))};
}

// The head is taken as the ellipsoid in its mesh's bounds.
bool ChinSnake::MeetsHead(const Ray& spot, float size, const Bounds& bounds) const {
    const Ref<MeshRenderer> head = snake->snakeBelly->snakeHead;
    if (!head || bounds == Bounds{}) return false;
    const Vec3 middle = bounds.Center(), half = bounds.Size() / 2.0f;
    const Object& skull = head->Owner();
    const Vec3 extent = (glm::abs(middle) + half) * skull.Scale();
    if (Distance(skull.Position(), spot.origin) > Length(extent) + size) return false;
    const Quat square = LookAlong(spot.direction);
    for (int point = 0; point < kRimPoints; ++point) {
        const float angle = 2 * kPi * static_cast<float>(point) / kRimPoints;
        const Vec3 rim = spot.origin + square * Vec3(std::cos(angle), std::sin(angle), 0) * size;
        if (Length((skull.ToLocal(rim) - middle) / half) < 1) return true;
    }
    return false;
}

}  // namespace coil
