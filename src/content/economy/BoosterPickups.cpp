/*
 * Registers the "booster" thing, a pad with a floating sign that gives a boost or coins.
 * `LoadBoosterPickups` makes the looks of the four kinds once, so `content.rewards` must be set
 * before it runs. A level entry picks its kind by name at load, and the builder it returns later
 * sets up the trigger, the views and the pickup's data. The builders share the looks and keep them
 * alive.
 */
#include "content/Content.h"
#include "content/economy/Economy.h"
#include "content/economy/EconomyTuning.h"
#include "content/kit/Fittings.h"
#include "content/kit/GivesWay.h"
#include "content/kit/Kit.h"
#include "economy/boosters/BoosterPickup.h"
#include "foundation/Layers.h"
#include "platform/core/Json.h"
#include "platform/physics/Collider.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphics.h"

namespace coil {
namespace {

using BoosterType = BoosterPickupData::BoosterType;

constexpr float kRadius = 0.8f;
constexpr float kSignHeight = 1.9f;
constexpr float kSignScale = 1.25f;
constexpr float kSignSize = 140;

struct PickupKind {
    // In level files.
    std::string name;
    // Used for both the pad and the rim of the sign, so the two match.
    Color color;
    BoosterPickupData data;
    MeshPtr pad;
};

// In the order of `BoosterType`.
struct PickupLooks {
    // `AddView` uses the enum's value as an index without a check, so a new type needs its row at
    // the same position.
    std::vector<PickupKind> kinds;
    MaterialPtr material = MakeMaterial({.gloss = 0.5f});
};

MeshPtr PadMesh(Color color) {
    MeshBuilder pad;
    // The inner disc rises to 0.09 and the outer one to 0.07. At equal heights the two tops would
    // lie in one plane and flicker.
    pad.Detail(28).Paint(color).Cylinder({}, {0, 0.07f, 0}, kRadius);
    pad.Paint(Lerp(color, kWhite, 0.4f)).Cylinder({}, {0, 0.09f, 0}, kRadius * 0.55f);
    return pad.Paint(kWhite).Torus({0, 0.07f, 0}, kRadius, 0.07f).Build();
}

PickupKind MakeKind(std::string name, Color color, BoosterPickupData data) {
    return {std::move(name), color, std::move(data), PadMesh(color)};
}

std::vector<PickupKind> MakeKinds(float seconds) {
    using enum BoosterType;
    using Data = BoosterPickupData;
    // With 7.5 seconds, "Race ahead" becomes "Race ahead", a line break and "for 7.5s". The text
    // for money doesn't pass through here, so its `{0}` stays in place to be filled in later.
    const auto lasting = [seconds](std::string_view effect) {
        return fmt::format("{}\nfor {}s", effect, seconds);
    };
    return {
        MakeKind("speed", theme::kVideo,
                 {Speed, Data::kSpeedPlacement, {"boost_speed"}, lasting("Race ahead"), "Speed boost"}),
        MakeKind(
            "capacity", theme::kPurple,
            {Capacity, Data::kCapacityPlacement, {"boost_capacity"}, lasting("Belly x2"), "Belly boost"}),
        MakeKind("length", theme::kSnake,
                 {Length, Data::kLengthPlacement, {"boost_length"}, lasting("Grow longer"), "Length boost"}),
        MakeKind("money", theme::kCoin,
                 {Money, "MONEY_BOOSTER_PICKUP", {"coins"}, "+{0} coins", "Free coins"}),
    };
}

// A round sign that floats over the pad and faces the player. The head on the pad stands behind it.
void AddSign(Object& view, const PickupKind& kind) {
    Object& sign = view.AddChild("Sign", {0, kSignHeight, 0});
    sign.SetLocalScale(kSignScale);
    WorldCanvas& canvas = sign.Add<WorldCanvas>();
    canvas.facesCamera = true;
    // Shares the sign with the canvas group it is given. The radius is half the sign's width, 70
    // canvas units, turned into world units by `canvas.unit`.
    kit::GivesWay& givesWay = sign.Add<kit::GivesWay>();
    givesWay.group = sign.Add<CanvasGroup>();
    givesWay.radius = canvas.unit * kSignSize / 2;
    // The face is 140 wide and the white panel on it 120, which leaves a coloured rim of 10. Icon
    // and video mark are also below the face, so the bobbing at the end moves them all together
    // while the sign itself stays put.
    Object& face = kit::Panel(sign, {.size = Vec2(kSignSize)}, kind.color).Owner();
    kit::Panel(face, {.size = Vec2(120)}, kWhite);
    kit::Icon(face, kind.data.Icon, {.size = Vec2(92)});
    Object& mark = kit::Panel(face, {{50, -50}, Vec2(54)}, theme::kInk).Owner();
    kit::Icon(mark, {"video"}, {.size = Vec2(36)});
    kit::Bob(face, {0, 10});
}

Object& AddView(Object& pickup, const PickupLooks& looks, BoosterType type) {
    const PickupKind& kind = looks.kinds[static_cast<size_t>(type)];
    Object& view = pickup.AddChild(kind.name);
    view.Add<MeshRenderer>(kind.pad, looks.material);
    AddSign(view, kind);
    return view;
}

// The views for speed, capacity and length are built whatever the type is, because the pickup has
// a field for each. Money has no such field here, so its view is added just for a money pickup.
// `Init` follows once the views are in place.
void BuildPickup(Object& object, const PickupLooks& looks, const BoosterPickupData& data) {
    object.SetLayer(layers::kZone);
    SphereCollider& spot = kit::AddTrigger<SphereCollider>(object);
    spot.radius = kRadius;
    // Raised by half its radius, the sphere reaches from 0.4 below the ground to 1.2 above it.
    spot.center = {0, kRadius / 2, 0};

    BoosterPickup& pickup = object.Add<BoosterPickup>();
    pickup.SpeedView = AddView(object, looks, BoosterType::Speed);
    pickup.CapacityView = AddView(object, looks, BoosterType::Capacity);
    pickup.LenghtView = AddView(object, looks, BoosterType::Length);
    if (data.boosterType == BoosterType::Money) AddView(object, looks, BoosterType::Money);
    pickup.Init(data);
}

}  // namespace

void LoadBoosterPickups(Content& content) {
    const auto looks =
        std::make_shared<const PickupLooks>(PickupLooks{MakeKinds(content.rewards->boostSeconds)});
    content.things["booster"] = [looks](const Json& entry) -> ThingBuilder {
        AllowThingFields(entry, {"type"});
        // `kind` is an iterator into the shared list. It stays valid because the list is const and
        // the builder below captures `looks` along with it.
        const auto kind = std::ranges::find(looks->kinds, entry.Get<std::string>("type"), &PickupKind::name);
        // An unknown name is reported while the level entry is read, before the iterator is used.
        if (kind == looks->kinds.end()) entry["type"].Fail("expected speed, length, capacity or money");
        return [looks, kind](Object& object) { BuildPickup(object, *looks, kind->data); };
    };
}

}  // namespace coil
