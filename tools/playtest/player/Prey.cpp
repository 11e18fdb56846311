/*
 * Chooses which cluster of creatures or bosses one loop should go for. Sight lists what can be
 * caught and reached, with an appeal for each; BestGroup tries a cluster around each of them and
 * keeps the one with the most appeal per length of path. The choice is stored in `attempts`, which
 * lowers the appeal of the same objects in later calls, so asking twice can give different
 * answers.
 */
#include "playtest/player/Prey.h"

#include "crowd/Boss.h"
#include "crowd/Eatable.h"
#include "levels/LevelStructure.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider.h"
#include "playtest/player/Helm.h"
#include "playtest/player/Plane.h"

namespace coil::playtest {
namespace {

// In loop radii. The body settles inside the head's track, so a loop holds less than its circle.
constexpr float kGroupRadius = 0.65f;
constexpr float kLoopPath = 9;
constexpr float kRunUp = 2;
constexpr float kCorneredRoom = 0.3f;

constexpr float kCorneredAppeal = 0.3f;
constexpr float kDetour = 1.5f;
constexpr float kGrudgeSeconds = 20;

// In the air and under the ground a creature has no collider.
bool CanBeCaught(const Object& object) {
    const Ref<Collider> collider = object.GetInChildren<Collider>();
    return collider && collider->IsEnabled();
}

// With the loop itself, and with first backing off from a group that is too near to come at afresh.
float PathTo(Vec2 middle, const Helm& helm, float loopRadius) {
    // Closer than two radii, the head first backs off to that distance and then comes in. With a
    // radius of 1 and a distance of 1 that is 4 - 1 = 3, and the loop brings the path to 12.
    const float distance = Distance(helm.Head(), middle);
    const float way = std::max(distance, 2 * kRunUp * loopRadius - distance);
    return way * (helm.Map().IsClear(helm.Head(), middle) ? 1 : kDetour) + kLoopPath * loopRadius;
}

}  // namespace

// Null and inactive members are skipped, so a group kept over several frames shrinks as it is
// eaten; with none left the result is empty instead of a division by zero.
std::optional<Vec2> MiddleOf(const Group& group) {
    Vec2 sum{};
    float count = 0;
    for (const Ref<Object> member : group) {
        if (!member || !member->IsActiveInScene()) continue;
        sum += OnMap(member->Position());
        ++count;
    }
    return count > 0 ? std::optional(sum / count) : std::nullopt;
}

std::vector<PreyFinder::Prey> PreyFinder::Sight(LevelStructure& level, const Helm& helm,
                                                float loopRadius) const {
    std::vector<Prey> seen;
    const auto note = [&](Object& object) {
        const Vec2 position = OnMap(object.Position());
        if (!CanBeCaught(object) || !helm.Map().Reaches(position)) return;
        const float appeal = helm.Map().Room(position) < kCorneredRoom * loopRadius ? kCorneredAppeal : 1;
        // Appeal falls with recent attempts: one halves it, and a cornered creature tried twice is
        // worth 0.3 / 3 = 0.1.
        seen.push_back({object, position, appeal / static_cast<float>(1 + AttemptsOn(object))});
    };
    for (const Ref<Eatable> creature : level.Owner().AllInChildren<Eatable>()) note(creature->Owner());
    for (const Ref<Boss> boss : level.Owner().AllInChildren<Boss>()) note(boss->Owner());
    return seen;
}

int PreyFinder::AttemptsOn(const Object& object) const {
    return static_cast<int>(std::ranges::count_if(
        attempts, [&](const Attempt& attempt) { return attempt.object.Get() == &object; }));
}

Group PreyFinder::BestGroup(LevelStructure& level, const Helm& helm, float loopRadius) {
    // Old attempts must go before Sight counts them, or a grudge would outlast its time.
    std::erase_if(attempts,
                  [](const Attempt& attempt) { return Time::Now() > attempt.time + kGrudgeSeconds; });
    const std::vector<Prey> seen = Sight(level, helm, loopRadius);
    Group best;
    float bestRate = 0;
    for (const Prey& center : seen) {
        Group group;
        float appeal = 0;
        for (const Prey& other : seen) {
            if (Distance(center.position, other.position) > kGroupRadius * loopRadius) continue;
            group.push_back(other.object);
            appeal += other.appeal;
        }
        const float rate = appeal / PathTo(center.position, helm, loopRadius);
        // Starting from zero and asking for strictly more leaves `best` empty when nothing is
        // seen, and lets the earlier centre win a tie.
        if (rate <= bestRate) continue;
        bestRate = rate;
        best = std::move(group);
    }
    // Every member is charged with the attempt, not just the centre, whether or not the loop
    // succeeds.
    for (const Ref<Object> member : best) attempts.push_back({member, Time::Now()});
    return best;
}

}  // namespace coil::playtest
