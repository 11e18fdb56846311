/*
 * Builds the money machine and the bills that it pays out. LoadBill makes the pooled template, and
 * BuildMachine hands it to a machine and gives that machine its slot, piles, looks, wall and
 * clearance. The bill's size and the gap between piles feed the bill's mesh, its trigger, the tray
 * and the places of the piles, so a change to either carries through to all that depends on it.
 */
#include "content/levels/Machine.h"

#include "content/kit/Fittings.h"
#include "content/kit/Kit.h"
#include "content/levels/Island.h"
#include "foundation/Layers.h"
#include "foundation/Tags.h"
#include "levels/Money.h"
#include "levels/MoneyMachine.h"
#include "platform/anim/Tween.h"
#include "platform/core/Random.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/Renderer.h"
#include "platform/render/TubeRenderer.h"
#include "platform/ui/Canvas.h"

namespace coil {
namespace {

// From the machine's foot, like kPiles: where a bill starts on its way to the tray.
constexpr Vec3 kSlot{0.8f, 0.6f, 0};
constexpr Vec3 kBillSize{0.66f, 0.05f, 0.44f};
constexpr float kPileGap = 0.14f;
constexpr float kBillSpeed = 9;
constexpr int kBillsUpFront = 256;
// A bill's trigger reaches down this far, so the head takes a pile of any height as a whole.
constexpr float kBillReach = 40;
constexpr float kMachineRadius = 0.95f;
// Round the corners of the box and its slot, and up to the funnel's rim.
constexpr float kMachineReach = 1.2f;
constexpr float kMachineHeight = 1.85f;

// Two boxes of half the thickness make a bill with a darker underside, which tells the bills of a
// pile apart. They meet at y = 0 and reach from -0.025 to 0.025.
MeshPtr MakeBillMesh() {
    constexpr Color kPaper = Color::Hex(0x5cec8c), kPrint = Color::Hex(0x22a558);
    const float top = kBillSize.y / 2;
    MeshBuilder mesh;
    mesh.Paint(kPrint).Box(kDown * (top / 2), {kBillSize.x, top, kBillSize.z});
    mesh.Paint(kPaper).Box(kUp * (top / 2), {kBillSize.x, top, kBillSize.z});
    // The print floats 0.004 above the paper, as faces in the same plane would flicker.
    mesh.Paint(kPrint).Detail(10).Disc(kUp * (top + 0.004f), 0.13f).Detail(4);
    for (const float x : {-0.23f, 0.23f}) mesh.Disc({x, top + 0.004f, 0}, 0.05f);
    return mesh.Build();
}

MeshPtr MakeMachineMesh() {
    constexpr Color kBody = Color::Hex(0x8a5cf0), kLid = Color::Hex(0xbc98ff), kDark = Color::Hex(0x40288f);
    // Radius and height of the funnel's outline, from the bottom up. It ends at 0.62 and 1.75,
    // where the torus forms the rim.
    const Vec2 funnel[] = {{0.36f, 1.3f}, {0.4f, 1.45f}, {0.62f, 1.75f}};
    MeshBuilder mesh;
    mesh.Detail(20).Paint(kDark).Box({0, 0.08f, 0}, {1.7f, 0.2f, 1.4f}, 0.08f);
    mesh.Paint(kBody).Box({0, 0.68f, 0}, {1.55f, 1.15f, 1.25f}, 0.16f);
    mesh.Paint(kLid).Box({0, 1.25f, 0}, {1.66f, 0.24f, 1.36f}, 0.11f);
    mesh.Paint(theme::kCoin).Lathe({}, funnel).Torus({0, 1.75f, 0}, 0.6f, 0.08f);
    mesh.Box(kSlot, {0.3f, 0.3f, 0.8f}, 0.08f);
    // The dark disc closes the funnel just below its rim. The dark box is shifted so that it shows
    // in the slot: the slot's face is at x = 0.8 + 0.15 = 0.95, and the box reaches 0.84 + 0.13 =
    // 0.97.
    mesh.Paint(kDark).Disc({0, 1.72f, 0}, 0.58f).Box(kSlot + kRight * 0.04f, {0.26f, 0.1f, 0.6f});
    mesh.Box({0, 0.64f, -0.61f}, {0.95f, 0.85f, 0.08f}, 0.04f);
    return mesh.Build();
}

void AddMachineLooks(MoneyMachine& machine) {
    Object& body = machine.Owner().AddChild("Body");
    body.Add<MeshRenderer>(MakeMachineMesh(), MakeMaterial({.gloss = 0.45f, .givesWay = true}));
    body.Add<BlobShadow>(1.15f);
    // The front panel ends at z = -0.65, so the sign stands 0.02 in front of it.
    Object& sign = body.AddChild("Sign", {0, 0.62f, -0.67f});
    sign.Add<WorldCanvas>();
    kit::Icon(sign, {"dollar"}, {.size = Vec2(80)}, theme::kCoin);

    // The squash is applied to the body and not to the machine, so the sign moves along while the
    // wall, the slot and the piles keep their size.
    Tween& chug = body.Add<Tween>(Clip().Scale(body, Vec3(1), {1.08f, 0.9f, 1.08f}, {0.18f, Ease::Pulse}));
    machine.onMoneyCreated.Register(&chug, &Tween::Play);
}

// Round, so that the snake slides past it.
void AddMachineWall(Object& machine) {
    Object& wall = machine.AddChild("Wall");
    wall.SetLayer(layers::kWall);
    wall.SetTag(tags::kNotWalkable);
    CapsuleCollider& column = wall.Add<CapsuleCollider>();
    column.radius = kMachineRadius;
    // The column is centred on the ground, so half of its height lies below.
    column.height = 2 * kWallHeight;
    column.friction = 0;
}

// Two rows of three. The steps are 0.66 + 0.14 = 0.8 across and 0.44 + 0.14 = 0.58 along, which
// puts the piles at x = -0.8, 0 and 0.8 and at z = 0.29 and -0.29. The order here is also the
// order of the machine's moneyPile list.
std::vector<Vec3> PilePlaces() {
    std::vector<Vec3> places;
    for (const float row : {0.5f, -0.5f}) {
        for (const float column : {-1.0f, 0.0f, 1.0f}) {
            places.push_back(Vec3(column, 0, row) * (kBillSize + kPileGap));
        }
    }
    return places;
}

// A tray in the machine's colour, let into the sand, with a slot for each pile.
MeshPtr MakeTrayMesh() {
    constexpr Color kMat = Color::Hex(0xcdb4ff);
    constexpr float kThickness = 0.3f;
    // Three by two steps and a gap on every side: 3 * 0.8 + 0.28 = 2.68 wide and 2 * 0.58 + 0.28 =
    // 1.44 deep.
    const Vec3 size = Vec3(3, 0, 2) * (kBillSize + kPileGap) + Vec3(2 * kPileGap, kThickness, 2 * kPileGap);
    MeshBuilder mesh;
    // Sunk so that 0.01 of the tray stands above the ground. The slots are 0.04 thick round y = 0
    // and rise to 0.02, so they show on top of it.
    mesh.Detail(8).Paint(kMat).Box(kDown * (kThickness / 2 - 0.01f), size, 0.08f).Paint(kMat.Shaded(0.86f));
    for (const Vec3& place : PilePlaces()) mesh.Box(place, {kBillSize.x, 0.04f, kBillSize.z});
    return mesh.Build();
}

void AddPiles(MoneyMachine& machine) {
    Object& piles = machine.Owner().AddChild("Piles", kPiles);
    machine.finalPosition = piles;
    for (const Vec3& place : PilePlaces()) {
        MoneyPile& pile = piles.AddChild("Pile", place).Add<MoneyPile>();
        // A step of one bill's thickness lets the bills of a pile touch without sinking into each
        // other.
        pile.step = kBillSize.y;
        machine.moneyPile.emplace_back(pile);
    }
    piles.Add<MeshRenderer>(MakeTrayMesh(), MakeMaterial({.gloss = 0}));
}

}  // namespace

Template<Money> LoadBill(Content& content) {
    // All bills share one mesh and one material. The random stream sits behind a pointer because
    // the lambda's own captures are const, and its fixed seed repeats the same series of turns in
    // every run.
    const auto build = [mesh = MakeBillMesh(), paper = MakeMaterial({.gloss = 0.1f}),
                        untidiness = std::make_shared<RandomStream>(1)](Object& root) -> Money& {
        root.SetLayer(layers::kPickup);
        root.SetTag(tags::kMoney);
        Object& look = root.AddChild("Paper");
        // The turn is given to the paper alone, so the trigger on the root stays square to the
        // pile.
        look.SetLocalRotation(TurnAboutY(untidiness->Range(-7, 7)));
        look.Add<MeshRenderer>(mesh, paper);

        BoxCollider& box = kit::AddTrigger<BoxCollider>(root);
        // Wider than the bill by a gap on each side: 0.94 across, where piles are 0.8 apart.
        // Neighbouring triggers overlap, so nothing slips through between two piles.
        box.size = {kBillSize.x + 2 * kPileGap, kBillReach + kWallHeight, kBillSize.z + 2 * kPileGap};
        // Puts the top of the box at kWallHeight and its bottom at -kBillReach, measured from the
        // bill.
        box.center = kUp * ((kWallHeight - kBillReach) / 2);

        return root.Add<Money>();
    };
    return kit::Pooled<Money>(content, "Bill", kBillsUpFront, build);
}

MoneyMachine& BuildMachine(Object& parent, Vec3 place, const Template<Money>& bill) {
    Object& object = parent.AddChild("MoneyMachine", place);
    MoneyMachine& machine = object.Add<MoneyMachine>();
    machine.moneyPrefab = bill;
    machine.speed = kBillSpeed;
    machine.initialPosition = object.AddChild("Slot", kSlot);
    AddPiles(machine);
    AddMachineLooks(machine);
    AddMachineWall(object);
    // The body winds round the machine, as the head slides past it.
    TubeClearance& clearance = object.Add<TubeClearance>();
    // Wider than the wall's 0.95, which holds back the head, so that the body keeps clear of the
    // corners too.
    clearance.radius = kMachineReach;
    clearance.height = kMachineHeight;
    return machine;
}

}  // namespace coil
