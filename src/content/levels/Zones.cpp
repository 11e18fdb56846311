/*
 * Builds the places on a level's ground where the snake triggers something: the drop-off, the
 * upgrade circle and the way out. Each builder makes a zone object with a trigger collider, paints
 * a flat circle on it, adds the game's trigger component and ties a TriggerFeedback to that. The
 * painting helpers return or store the radial fills, and the builder decides which of them the
 * feedback gets: the gauge for the drop-off, the circle for the way out, and both for the upgrade.
 */
#include "content/levels/Zones.h"

#include "content/kit/Fittings.h"
#include "content/kit/Kit.h"
#include "content/levels/Island.h"
#include "foundation/Layers.h"
#include "levels/DeliverTrigger.h"
#include "levels/MoneyMachine.h"
#include "levels/NextLevelTrigger.h"
#include "levels/UpgradeTrigger.h"
#include "platform/physics/Collider.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/ParticleEffect.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphics.h"
#include "services/RateUsManager.h"

namespace coil {
namespace {

// Shared by the round trigger and the sparkles. The painted circle has its own size in canvas
// units, so a change here needs one there as well.
constexpr float kZoneRadius = 1.1f;
// In canvas units. The circle is a little wider than the zone, which the head only has to touch.
constexpr float kCircleSize = 274;
constexpr float kIconSize = 140;
constexpr Color kDropOffColor = Color::Hex(0xb878ee);
constexpr Color kUpgradeColor = Color::Hex(0x4fd06c);
// The gauge over a pad, in canvas units. It lies under the rest of the interface.
constexpr float kGaugeSize = 92;
constexpr float kGaugeRing = 13;
constexpr int kUnderInterface = -1;

Object& AddZone(Object& parent, std::string name, Vec3 place) {
    Object& zone = parent.AddChild(std::move(name), place);
    // The layer goes on the object that will carry the collider, so both the round zones and the
    // way out get it here.
    zone.SetLayer(layers::kZone);
    return zone;
}

Object& AddRoundZone(Object& parent, std::string name, Vec3 place) {
    Object& zone = AddZone(parent, std::move(name), place);
    CapsuleCollider& column = kit::AddTrigger<CapsuleCollider>(zone);
    column.radius = kZoneRadius;
    column.height = 2 * kWallHeight;
    return zone;
}

// It runs on under the arch to the coast, where a player who heads for the bridge comes to a stop.
Object& AddWayOutZone(Object& parent) {
    constexpr float kWidth = 2.6f, kNearEnd = -0.9f, kFarEnd = 2;
    Object& zone = AddZone(parent, "NextLevelZone", {});
    BoxCollider& box = kit::AddTrigger<BoxCollider>(zone);
    // The middle of the two ends: (-0.9 + 2) / 2 = 0.55 with a length of 2.9, so the box runs from
    // -0.9 behind the origin to 2 ahead of it.
    box.center = kForward * ((kNearEnd + kFarEnd) / 2);
    box.size = {kWidth, 2 * kWallHeight, kFarEnd - kNearEnd};
    return zone;
}

// Returns its radial fill, which is empty.
Image& PaintCircle(Object& zone, Color color, const Sprite& icon) {
    Object& circle = zone.AddChild("Circle");
    // A canvas stands upright, so a quarter turn lays it on the ground.
    circle.SetLocalRotation(TurnAbout(kRight, 90));
    circle.Add<WorldCanvas>();
    const kit::Spot inside{.size = Vec2(kCircleSize)};
    // The order of these calls is the order of drawing: the coloured disc, the pale fill over it,
    // then the dashed ring and the icon, which stay readable while the fill grows.
    kit::Icon(circle, {"disc"}, inside, color);
    Image& fill = kit::Icon(circle, {"disc"}, inside, kWhite.WithAlpha(0.5f));
    fill.fill = Image::Fill::Clockwise;
    fill.fillAmount = 0;
    kit::Spin(kit::Icon(circle, {"ring_dashed"}, {.size = Vec2(kCircleSize * 0.92f)}).Owner(), 30);
    kit::Breathe(kit::Icon(circle, icon, {.size = Vec2(kIconSize)}).Owner());
    return fill;
}

// Puts the feedback on the trigger's own object. Its circle and gauge are left for the caller to
// set.
TriggerFeedback& ShowHold(Trigger& trigger) {
    TriggerFeedback& feedback = trigger.Owner().Add<TriggerFeedback>();
    feedback.trigger = trigger;
    return feedback;
}

// A bright ring that fills on a dark disc with a white rim, so that it reads over sand, grass and snow.
void AddGauge(TriggerFeedback& feedback, Color color, const Sprite& icon) {
    Object& screen = feedback.Owner().AddChild("Gauge");
    screen.Add<Canvas>().order = kUnderInterface;
    Object& dial = kit::Node(screen, "Dial", {{}, Vec2(kGaugeSize), anchor::kBottomLeft});
    // Discs stacked from large to small leave rings: 92 for the rim, 86 dark, 80 for the fill and
    // 54 dark again. So the rim is 3 wide, and the visible part of the fill is (80 - 54) / 2 = 13,
    // which is kGaugeRing.
    kit::Icon(dial, {"disc"}, {.size = Vec2(kGaugeSize)});
    kit::Icon(dial, {"disc"}, {.size = Vec2(kGaugeSize - 6)}, theme::kInk);
    Image& fill = kit::Icon(dial, {"disc"}, {.size = Vec2(kGaugeSize - 12)}, color);
    fill.fill = Image::Fill::Clockwise;
    fill.fillAmount = 0;
    kit::Icon(dial, {"disc"}, {.size = Vec2(kGaugeSize - 12 - 2 * kGaugeRing)}, theme::kInk);
    kit::Icon(dial, icon, {.size = Vec2(kGaugeSize * 0.4f)});
    // Only the dial is hidden at the start. Its canvas stays active, and the feedback holds the
    // dial and its fill.
    dial.SetActive(false);
    feedback.gauge = dial;
    feedback.fill = fill;
}

// Two poles with a string of pennants, which can be seen from across the island.
MeshPtr MakeArch() {
    constexpr float kHalfWidth = 1.75f, kHeight = 2.5f;
    constexpr Color kPennants[] = {theme::kRed, theme::kCoin, theme::kBuy, theme::kSnake, theme::kPurple};
    MeshBuilder mesh;
    for (const float x : {-kHalfWidth, kHalfWidth}) {
        mesh.Paint(kWhite).Cylinder({x, 0, 0}, {x, kHeight, 0}, 0.09f);
        mesh.Paint(theme::kCoin)
            .Sphere({x, kHeight + 0.1f, 0}, 0.2f)
            .Cone({x, 0, 0}, {x, 0.25f, 0}, 0.26f, 0.14f);
    }
    // The string sags as a parabola, with along going from -1 at one pole to 1 at the other: its
    // height is 2.4 at the poles and 2.05 in the middle.
    const auto onString = [&](float along) {
        return Vec3(kHalfWidth * along, kHeight - 0.45f + 0.35f * along * along, 0);
    };
    for (int i = 0; i < 7; ++i) {
        // Seven pieces share the string. Piece 0 runs from -1 to about -0.71, piece 3 lies across
        // the middle, and piece 6 ends at 1.
        const Vec3 from = onString((static_cast<float>(i) - 3.5f) / 3.5f);
        const Vec3 to = onString((static_cast<float>(i) - 2.5f) / 3.5f);
        // Both ends are points of the whole arch, so the placement that the last pennant left
        // behind has to be cleared first.
        mesh.Place({}).Detail(6).Paint(kWhite).Cylinder(from, to, 0.025f);
        // Moves to the middle of the piece and flattens what follows to a fifth of its depth,
        // which turns the cone into a hanging flag.
        mesh.Place((from + to) / 2.0f, kNoRotation, {1, 1, 0.2f});
        mesh.Paint(kPennants[i % std::size(kPennants)]).Cone({}, kDown * 0.55f, 0.25f);
    }
    return mesh.Build();
}

void AddSparkles(Object& zone) {
    const ParticleStyle sparkles{.shape = ParticleStyle::Shape::Star,
                                 .rate = 9,
                                 .lifetime = {0.9f, 1.4f},
                                 .radius = kZoneRadius,
                                 .spread = 10,
                                 .speed = {1, 1.8f},
                                 .size = {0.2f, 0.35f},
                                 .colors = {kWhite, theme::kCoin}};
    kit::AddEffect(zone, MakeStyle(sparkles)).playsWhenEnabled = true;
}

}  // namespace

void BuildDropOff(Object& parent, Vec3 place, MoneyMachine& machine, Object& hopper) {
    Object& zone = AddRoundZone(parent, "DropOff", place);
    DeliverTrigger& trigger = zone.Add<DeliverTrigger>();
    trigger.moneyMachine = machine;
    // The trigger is bound to the machine and the hopper here, so both have to be built before the
    // drop-off.
    trigger.deliveryPosition = hopper;
    // It starts over with every bone, so a fill would only flicker. The gauge shows the whole belly.
    PaintCircle(zone, kDropOffColor, {"bone"});
    AddGauge(ShowHold(trigger), kDropOffColor, {"bone"});
}

void BuildUpgradeZone(Object& parent, Vec3 place) {
    Object& zone = AddRoundZone(parent, "UpgradeZone", place);
    Image& fill = PaintCircle(zone, kUpgradeColor, {"arrow_up"});
    TriggerFeedback& feedback = ShowHold(zone.Add<UpgradeTrigger>());
    feedback.circle = fill;
    AddGauge(feedback, kUpgradeColor, {"arrow_up"});
}

Object& BuildWayOut(Object& parent, Vec3 place) {
    Object& wayOut = parent.AddChild("NextLevel", place);
    // The zone and the arch hang from the stage, not from the object that is returned. Switching
    // the stage off hides them and leaves that object active.
    Object& stage = wayOut.AddChild("Stage");
    Object& zone = AddWayOutZone(stage);
    Image& fill = PaintCircle(zone, theme::kVideo, {"skip"});
    // This replaces the turn that PaintCircle gave the circle, so the 90 that lays it flat is
    // repeated. The -90 turns the picture a quarter on the ground.
    fill.Owner().Parent()->SetLocalRotation(FromEuler({90, -90, 0}));
    ShowHold(zone.Add<NextLevelTrigger>()).circle = fill;
    zone.Add<TryShowRateUs>();
    AddSparkles(zone);
    // The arch stands inside the zone's length, half a unit before its far end. Its poles are at
    // 1.75 to each side and the box ends at 1.3, so the zone passes between them.
    stage.AddChild("Arch", kForward * 1.5f).Add<MeshRenderer>(MakeArch(), MakeMaterial({.gloss = 0.3f}));
    return wayOut;
}

}  // namespace coil
