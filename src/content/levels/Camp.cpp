/*
 * Builds the camp at the near end of a level: the sand and trigger box of the safe area, then the
 * money machine, the drop-off and the upgrade zone. The fixtures' places are counted from the
 * middle of the near coast, and IsTakenByCamp tests the same constants that BuildCamp builds from,
 * so a moved fixture takes its clearance along.
 */
#include "content/levels/Camp.h"

#include "content/kit/Fittings.h"
#include "content/levels/Island.h"
#include "content/levels/Machine.h"
#include "content/levels/Zones.h"
#include "foundation/Layers.h"
#include "foundation/Tags.h"
#include "levels/MoneyMachine.h"
#include "platform/physics/Collider.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/Renderer.h"

namespace coil {
namespace {

// From the middle of the near coast. The way from the drop-off back to the field leads over the bills.
constexpr Vec3 kDropOff{-2.5f, 0, 2.1f};
constexpr Vec3 kUpgradeZone{2.5f, 0, 2.1f};
constexpr Vec3 kMachine{-4.3f, 0, 4.7f};

// The island up to a wavy line.
std::vector<Vec2> Beach(const Coastline& coast, float edge) {
    constexpr float kStep = 0.25f, kWaveLength = 2.4f, kWaveHeight = 0.12f;
    std::vector<Vec2> outline;
    const std::vector<Vec2> line = coast.Widened(kTurfOverlap);
    // The edge has to cross the coast, as the extent is read without a check.
    const Coastline::Extent across = *coast.AlongX(edge);
    for (size_t i = 0; i < line.size(); ++i) {
        const Vec2 from = line[i], to = line[(i + 1) % line.size()];
        if (from.y < edge) outline.push_back(from);
        if ((from.y < edge) == (to.y < edge)) continue;
        // Where the line changes sides, the crossing itself becomes a corner: from 3 to 5 with the
        // edge at 4, that is halfway.
        outline.push_back(Lerp(from, to, (edge - from.y) / (to.y - from.y)));
        // The line runs counter-clockwise, so it leaves the beach on the right. From there the
        // wave leads back to the left, where the line comes in again.
        if (to.y < edge) continue;
        for (float x = across.to - kStep; x > across.from + kStep; x -= kStep) {
            outline.emplace_back(x, edge + kWaveHeight * std::cos(2 * kPi * x / kWaveLength));
        }
    }
    return outline;
}

void AddSafeArea(Object& root, const LevelPlan& plan) {
    const float edge = plan.nearZ + kCampDepth;
    MeshBuilder sand;
    sand.Paint(plan.theme->sand).Polygon(Beach(plan.coast, edge), kTurfHeight / 3);
    sand.Paint(kWhite).Polygon(Beach(plan.coast, edge + 0.12f), kTurfHeight * 2 / 3);

    Object& area = root.AddChild("SafeArea");
    area.Add<MeshRenderer>(sand.Build(), MakeMaterial({.gloss = 0}));
    area.SetLayer(layers::kZone);
    area.SetTag(tags::kSafeArea);
    const Vec2 lowest = plan.coast.Lowest(), highest{plan.coast.Highest().x, edge};
    BoxCollider& box = kit::AddTrigger<BoxCollider>(area);
    // The box spans the coast's bounds up to the straight edge. It follows neither the wave nor
    // the rounded shore.
    box.center = OnGround((lowest + highest) / 2.0f);
    box.size = OnGround(highest - lowest, 2 * kWallHeight);
}

}  // namespace

bool IsTakenByCamp(Vec2 place) {
    constexpr float kClearance = 1.7f;
    // A place at (-2.5, 3.7) is 1.6 from the drop-off, and so taken.
    return std::ranges::any_of(std::array{kDropOff, kUpgradeZone, kMachine, kMachine + kPiles},
                               [&](Vec3 fixture) { return Distance(OnGround(place), fixture) < kClearance; });
}

void BuildCamp(Object& root, const LevelPlan& plan, const Template<Money>& bill) {
    AddSafeArea(root, plan);
    // The safe area hangs from the root because its outline is in level coordinates; the fixtures
    // need this shifted parent.
    Object& camp = root.AddChild("Camp", kForward * plan.nearZ);
    // Comes first, since the drop-off is given the machine and a hopper on it.
    MoneyMachine& machine = BuildMachine(camp, kMachine, bill);
    BuildDropOff(camp, kDropOff, machine, machine.Owner().AddChild("Hopper", kHopper));
    BuildUpgradeZone(camp, kUpgradeZone);
}

}  // namespace coil
