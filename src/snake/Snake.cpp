/*
 * Grows, shortens and draws the chain of segments behind the head, and decides how many bones the
 * belly takes. At the start the upgrade options are filled in, then the segments are made and the
 * tube is drawn through them. Upgrades and the length booster both work on the one list of
 * segments, and the count of lent ones keeps them apart. Every late step redraws the tube, and the
 * belly is brought up to date after each change of length.
 */
#include "snake/Snake.h"

#include "economy/boosters/BoosterManager.h"
#include "economy/rewards/RewardManager.h"
#include "economy/upgrades/UpgradeConfigData.h"
#include "foundation/BrenmarPooledPrefab.h"
#include "foundation/PoolManager.h"
#include "foundation/VibrationManager.h"
#include "levels/LevelLoaderAsync.h"
#include "levels/MoneyMachine.h"
#include "platform/render/ParticleEffect.h"
#include "platform/render/TubeRenderer.h"
#include "services/ABTestManager.h"
#include "snake/Item.h"
#include "snake/SnakeBody.h"
#include "snake/SnakeData.h"
#include "snake/SnakeFever.h"
#include "snake/SnakeSize.h"

namespace coil {
namespace {

constexpr float kBoostedCapacity = 2;
// The length booster lends this share of the body.
constexpr float kBoostedLength = 0.75f;
// A carried bone's scale, in head scales.
constexpr float kBoneScale = 8;

}  // namespace

void Snake::Wake() {
    Booster& lengthBooster = BoosterManager::Instance().LenghtBoost;
    lengthBooster.onBoosterActivated.Register(this, &Snake::CheckSnakeBooster);
    lengthBooster.onBoosterDeactivated.Register(this, &Snake::RemoveBoosterSnake);
}

void Snake::Start() {
    // The options come first, because the registration, the listeners and the first segments below
    // all depend on them.
    data->PopulateData(ABTestManager::Require().fasterProgression);
    data->SnakeLength->onUpgradeOption.Register(this, &Snake::CheckSnakeSize);
    tube->points = {Owner().Position()};
    snakeBody->Detach();
    onDataPopulated.Raise();
    UpdateSize();
    // The first level sets the head down by its size, so that cannot wait for the next frame.
    UpdateTube();
    snakeBelly->UpdateSize();
}

void Snake::LateStep() {
    UpdateTube();
    PlaySnakeFeverFx();
}

void Snake::OnDestroyed() {
    // The option is still empty if the snake is destroyed before it has started.
    if (data->SnakeLength) data->SnakeLength->onUpgradeOption.Unregister(this, &Snake::CheckSnakeSize);
}

float Snake::Spacing() const {
    return length * RewardManager::Require().lengthReward.Get();
}

bool Snake::HasFever() const {
    return snakeFever->feverMode == SnakeFever::FeverMode::On;
}

int Snake::Capacity() const {
    const float boost = BoosterManager::Instance().CapacityBoost.IsOn() ? kBoostedCapacity : 1;
    const float multiplier = RewardManager::Require().capacityReward.Get();
    // Fractions round up: a value of 10 with a multiplier of 1.25 and no booster gives 13.
    return SaturatingInt(std::ceil(multiplier * boost * data->SnakeCapacity->GetValue()));
}

bool Snake::CanEat() const {
    // The first level has no drop-off, so a belly that a damaged save has filled would end the game there.
    if (LevelLoaderAsync::Require().Level() == 0) return true;
    return HasFever() || snakeBelly->BoneCount() < Capacity();
}

void Snake::DeliverBone(Ref<Object> deliverySpot, Ref<MoneyMachine> moneyMachine) {
    if (snakeBelly->bones.empty()) {
        onSnakeEmpty.Raise();
        return;
    }
    VibrationManager::Instance().SmallVibration();
    const BrenmarPooledPrefab& pooled = PoolManager::Require().CreateObjectFromPool(
        *bonesPrefab->pooledPrefab, Owner().Position(), kNoRotation, Owner().LocalScale() * kBoneScale);
    Item& bone = *pooled.Owner().Get<Item>();
    // The value is read before the belly drops its last entry.
    bone.value = snakeBelly->bones.back();
    snakeBelly->RemoveLast();
    // The machine is called when the bone lands, not when it is thrown.
    bone.JumpToTransform(deliverySpot, [moneyMachine](Item& landed) { moneyMachine->CreateMoney(landed); });
}

void Snake::UpdateSize() {
    Grow(SaturatingInt(std::ceil(data->SnakeLength->GetValue())));
}

// A count of zero or less adds nothing, so an upgrade check cannot shorten the snake.
void Snake::Grow(int segments) {
    for (int i = 0; i < segments; ++i) IncreaseSnakeSize();
    RefreshBellyNextFrame();
}

Task Snake::IncreaseSnakeSize() {
    // The first segment follows the head and each later one follows the tail, so several can be
    // added in a row.
    Object& leader = snakeBodies.empty() ? Owner() : snakeBodies.back()->Owner();
    SnakeBody& segment = snakeBodyPrefab.Copy({Behind(leader), LookAlong(leader.Forward()), snakeBody});
    segment.nextBody = leader;
    segment.snake = this;
    snakeBodies.emplace_back(segment);
    // Set after the segment has joined the list, so numbers start at 1 and the last one equals the
    // count.
    segment.bodyNumber = SegmentCount();
    onIncreaseSize.Raise();

    // The belly goes by the tube's points, and the new one is only there once it has been drawn.
    co_await NextFrame();
    snakeBelly->UpdateSize();
}

void Snake::RemoveLastSnake() {
    if (snakeBodies.empty()) return;
    snakeBodies.back()->Owner().Destroy();
    snakeBodies.pop_back();
    onIncreaseSize.Raise();
    snakeBelly->UpdateSize();
}

void Snake::CheckSnakeSize(std::string_view /*optionName*/, int /*level*/) {
    // Lent segments come on top of the upgrade: a value of 12 with 6 lent and 16 present adds 2.
    Grow(SaturatingInt(data->SnakeLength->GetValue()) + boosterSnake - SegmentCount());
}

void Snake::CheckSnakeBooster() {
    // Taken again while it runs, the booster only lasts longer.
    if (boosterSnake > 0) return;
    // A tube of 20 points lends 15 segments. The number is kept so that the same count can be
    // taken back.
    boosterSnake = static_cast<int>(static_cast<float>(tube->points.size()) * kBoostedLength);
    Grow(boosterSnake);
}

void Snake::RemoveBoosterSnake() {
    // The count ends at zero, which lets the booster lend again.
    for (; boosterSnake > 0; --boosterSnake) RemoveLastSnake();
    RefreshBellyNextFrame();
}

Task Snake::RefreshBellyNextFrame() {
    // New segments reach the tube in the late step, so the belly waits until that has run.
    co_await NextFrame();
    snakeBelly->UpdateSize();
    snakeBelly->UpdateVertexColors();
}

Vec3 Snake::Behind(const Object& leader) const {
    return leader.Position() - leader.Forward() * length;
}

void Snake::UpdateSegments() {
    // This must go from head to tail, so that each leader is in place before its follower is set
    // behind it.
    for (const Ref<SnakeBody> segment : snakeBodies) {
        const Object& leader = *segment->nextBody;
        segment->Owner().SetPose({Behind(leader), leader.Rotation()});
    }
}

Vec3 Snake::GetPositionInSnakeV2(int n) const {
    if (n == 0) return Behind(Owner());
    // `at` throws for a number beyond the list, so a segment already taken off must not ask.
    const SnakeBody& segment = *snakeBodies.at(n - 1);
    const Vec3 ahead = segment.nextBody->Position();
    // Only the direction to the old position counts. With the leader at 10 on a line, the segment
    // at 6 and a spacing of 1, it goes to 9.
    return ahead - Unit(ahead - segment.Owner().Position()) * Spacing();
}

void Snake::UpdateTube() {
    chain.assign(1, Owner().Position());
    for (const Ref<SnakeBody> segment : snakeBodies) chain.push_back(segment->Owner().Position());
    TubePath(chain, tube->radii, tube->points);
}

void Snake::PlaySnakeFeverFx() {
    // Whether it is playing is asked first, so that a running effect is not started again in each
    // frame.
    if (!HasFever()) {
        snakeFeverFx->Stop();
    } else if (!snakeFeverFx->IsPlaying()) {
        snakeFeverFx->Play();
    }
}

}  // namespace coil
