#include "snake/SnakeSize.h"

#include "economy/upgrades/UpgradeConfigData.h"
#include "levels/LevelLoaderAsync.h"
#include "platform/render/TubeRenderer.h"
#include "snake/Snake.h"
#include "snake/SnakeData.h"

namespace coil {
namespace {

// The filled part of the tube is this much thicker.
constexpr float kBulge = 0.05f;
constexpr float kRepaintSeconds = 2;
// A belly can be overfull by a booster that has run out and by one large bite, but no further.
constexpr int kOverfullFactor = 2;
constexpr int kLargestBite = 500;
constexpr int kMostBones = 1'000'000;

}  // namespace

void SnakeSize::Wake() {
    _tube = Owner().Get<TubeRenderer>();
}

void SnakeSize::Start() {
    snake->onIncreaseSize.Register(this, &SnakeSize::UpdateSize);
    World::OnSceneLoaded().Register(this, &SnakeSize::SceneManagerOnsceneLoaded);
    onBoneChange.Register(this, &SnakeSize::UpdateVertexColors);
    CheckSavedState();
    CallAfter(kRepaintSeconds, [this] { UpdateVertexColors(); });
}

void SnakeSize::SceneManagerOnsceneLoaded(Scene& /*scene*/) {
    CheckSavedState();
    UpdateSize();
    UpdateVertexColors();
}

void SnakeSize::AddValue(int space, int money) {
    Append(space, space == 0 ? 0 : SaturatingInt(static_cast<double>(money) / space));
}

void SnakeSize::Append(int count, int value) {
    bones.insert(bones.end(), std::clamp(count, 0, kMostBones - BoneCount()), std::max(value, 1));
    OnBonesChanged();
}

void SnakeSize::RemoveLast() {
    if (bones.empty()) return;
    bones.pop_back();
    OnBonesChanged();
}

void SnakeSize::OnBonesChanged() {
    snakeBonesQuantity.Set(BoneCount());
    onBoneChange.Raise();
    UpdateVertexColors();
    UpdateSize();
}

// Only the count is saved, so each bone comes back worth about what this level's creatures pay.
void SnakeSize::CheckSavedState() {
    const int fullest = SaturatingAdd(SaturatingMultiply(snake->Capacity(), kOverfullFactor), kLargestBite);
    const int missing = std::clamp(snakeBonesQuantity.Get(), 0, fullest) - BoneCount();
    if (missing > 0) Append(missing, LevelLoaderAsync::Require().Level() + 1);
}

// Of the bare upgrade value: multiplier and booster do not show on the body.
float SnakeSize::FillShare() const {
    return static_cast<float>(BoneCount()) / snake->data->SnakeCapacity->GetValue();
}

int SnakeSize::FilledPoints() const {
    return SaturatingInt(Clamp01(FillShare()) * static_cast<float>(_tube->points.size()));
}

float SnakeSize::RadiusAt(int fromTail) const {
    return initialRadius + incrementalRadius * static_cast<float>(fromTail);
}

void SnakeSize::UpdateSize() {
    const int points = static_cast<int>(_tube->points.size());
    const int filled = FilledPoints();
    _tube->radii.resize(points);
    for (int fromTail = 1; fromTail <= points; ++fromTail) {
        _tube->radii[points - fromTail] = RadiusAt(fromTail) + (fromTail <= filled ? kBulge : 0);
    }
    snake->Owner().SetLocalScale(Vec3(1, 1, kHeadStretch) * RadiusAt(points));
}

void SnakeSize::UpdateVertexColors() {
    _tube->colors.assign(_tube->points.size(), normalColor);
    std::fill_n(_tube->colors.rbegin(), FilledPoints(), eatingColor);
    UpdateHead(FillShare() >= 1 ? eatingColor : normalColor);
}

void SnakeSize::UpdateHead(Color32 newColor) {
    Mesh& mesh = *snakeHead->mesh;
    // Painting has the mesh sent to the graphics card again, and most bones change nothing.
    if (mesh.vertices.front().color != newColor) mesh.Paint(newColor);
}

}  // namespace coil
