/*
 * Builds miners from shared parts. LoadMiner reads the tuning once into a MinerKind, and copies of
 * it live in the builders for the "miner" thing and for the bonus miner. Both go through Build,
 * which fills in the MinerHuman, gives it a body and a bounty, then adds the looks and the
 * animator. The animator's states show and hide the molehill and set off the soil.
 */
#include "content/Content.h"
#include "content/crowd/Runner.h"
#include "content/crowd/Species.h"
#include "content/kit/Fittings.h"
#include "content/kit/Theme.h"
#include "crowd/Eatable.h"
#include "crowd/MinerHuman.h"
#include "foundation/Layers.h"
#include "levels/MinerManager.h"
#include "platform/anim/Animator.h"

namespace coil {
namespace {

using namespace anatomy;

constexpr Color kOveralls = Color::Hex(0x2f9e9b);
constexpr Color kSoil = Color::Hex(0x9a6238);
constexpr float kSize = 1.35f;
// For level entries that give no distance, and for the bonus miner.
constexpr float kUsualDistance = 5;

// `brim` is the middle of the helmet, so the same helmet fits both the head and the molehill.
void AddHelmet(MeshBuilder& mesh, Vec3 brim) {
    mesh.Detail(12).Paint(theme::kCoin).Ellipsoid(brim, {0.26f, 0.23f, 0.26f});
    mesh.Cylinder(brim - kUp * 0.03f, brim + kUp * 0.01f, 0.33f);
    mesh.Detail(8)
        .Paint(theme::kInk)
        .Cylinder(brim + Vec3(0, 0.11f, 0.15f), brim + Vec3(0, 0.13f, 0.28f), 0.09f);
    // Its front reaches 0.345, past the dark mount that ends at 0.28, so it shows.
    mesh.Paint(kWhite).Sphere(brim + Vec3(0, 0.13f, 0.27f), 0.075f);
}

MeshBuilder HelmetAndFace() {
    MeshBuilder gear;
    // A little larger than the runner's own head, 0.252 against 0.24, so that it covers the
    // overalls colour there.
    gear.Paint(Color::Hex(0xffcfa3)).Sphere(runner::kHead, runner::kHeadRadius + 0.012f);
    gear.Paint(kSoil).Ellipsoid(runner::kHead + Vec3(0, -0.13f, 0.13f), {0.19f, 0.16f, 0.15f});
    gear.Detail(6).Paint(theme::kInk);
    for (const float x : {-0.09f, 0.09f}) gear.Sphere(runner::kHead + Vec3(x, 0.02f, 0.22f), 0.045f);
    AddHelmet(gear, runner::kHead + Vec3(0, 0.14f, -0.06f));
    return gear;
}

MeshBuilder Pickaxe() {
    // Gear is modelled in the figure's own space, so the handle is laid out from the runner's
    // right hand.
    const Vec3 top = runner::kRightHand + kForward * 0.62f;
    MeshBuilder gear;
    gear.Detail(6)
        .Paint(kSoil)
        .Capsule(runner::kRightHand - kForward * 0.1f, top, 0.04f)
        .Paint(Color::Hex(0xc5cfe0));
    for (const float side : kBothSides) gear.Cone(top, top + Vec3(0, side * 0.36f, -0.1f), 0.08f);
    return gear;
}

Figure MinerFigure() {
    Figure figure = runner::MakeFigure();
    runner::Dress(figure, runner::kTorso, HelmetAndFace());
    runner::Dress(figure, runner::kRightArm, Pickaxe());
    // The first clip is the runner's "Idle". Only the torso and the right arm get new motions
    // here; the other limbs keep theirs.
    Figure::Clip& digging = figure.clips.front();
    digging.seconds = 0.8f;
    digging.motions[runner::kTorso] = {{4, 0, 0}, {8, 0, 0}};
    digging.motions[runner::kRightArm] = {{-45, 0, 25}, {50, 0, 0}};
    return figure;
}

// What shows of it while it digs.
MeshPtr Molehill() {
    MeshBuilder mesh;
    mesh.Paint(kSoil).Ellipsoid({}, {0.5f, 0.24f, 0.55f}).Detail(6).Paint(kSoil.Shaded(0.85f));
    // Five clods, at 20, 92, 164, 236 and 308 degrees.
    for (float angle = 20; angle < 360; angle += 72) {
        mesh.Sphere(TurnAboutY(angle) * Vec3(0, 0.04f, 0.48f), 0.14f);
    }
    // The mound is 0.24 high, so the helmet sits right on its top.
    AddHelmet(mesh, {0, 0.24f, 0});
    return mesh.Build();
}

StylePtr DustTrail() {
    return MakeStyle({.rate = 22,
                      .lifetime = {0.5f, 0.9f},
                      .radius = 0.45f,
                      .spread = 40,
                      .speed = {1.5f, 3},
                      .gravity = 6,
                      .size = {0.2f, 0.4f},
                      .colors = {Color{0.7f, 0.7f, 0.7f}, Color{0.9f, 0.9f, 0.9f}}});
}

// It hops and drills itself in, and springs out again.
void Animate(MinerHuman& miner, Object& model, Object& molehill) {
    const Ref<Object> hill = molehill;
    // particle2 must be set before this runs. The callbacks below keep both references after the
    // function has returned.
    const Ref<ParticleEffect> soil = miner.particle2;
    Clip dive, dig, appear;
    // Two whole turns, so that the model ends facing the way it began.
    dive.Move(model, {}, kUp * 0.6f, {0.3f, Ease::Pulse}).Turn(model, {}, {0, 720, 0}, {0.6f, Ease::In});
    dig.Turn(molehill, {}, {0, 20, 6}, {0.35f, Ease::Wave});
    appear.Move(model, {}, kUp * 0.8f, {0.5f, Ease::Pulse}).Turn(model, {}, {0, 360, 0}, {0.5f});

    miner.animator = miner.Owner().Add<Animator>();
    // "Dive" leads into "Dig" by itself, but "Dig" loops until the "Appear" trigger. The molehill
    // is shown on entering "Dig" and hidden on entering "Appear".
    miner.animator->AddState({.name = "Stand"})
        .AddState({.name = "Dive", .clip = dive, .next = "Dig", .onEnter = [soil] { soil->Play(); }})
        .AddState({.name = "Dig", .clip = dig, .loops = true, .onEnter = [hill] { hill->SetActive(true); }})
        .AddState({.name = "Appear",
                   .clip = appear,
                   .next = "Stand",
                   .onEnter =
                       [hill, soil] {
                           hill->SetActive(false);
                           soil->Play();
                       }})
        .OnTrigger("Dive", "Dive")
        .OnTrigger("Appear", "Appear");
}

// The meshes, material and styles are made once with the kind, and its copies share them.
struct MinerKind {
    MinerHuman& Build(Object& object) const {
        MinerHuman& miner = object.Add<MinerHuman>();
        miner.speed = gait.speed;
        miner.rotationSpeed = gait.rotationSpeed;
        miner.upTime = upTime;
        miner.downTime = downTime;
        // Only a default: the "miner" thing overwrites it on the miner that Build returns.
        miner.distance = kUsualDistance;
        miner.environmentMask = layers::kGround;
        miner.colorData = content.environmentColors;
        AddBody(object, {0.35f, 1.7f});
        AddBounty(AddEatable(object, coins), worth);
        AddLooks(miner);
        return miner;
    }

    void AddLooks(MinerHuman& miner) const {
        miner.particle = kit::AddEffect(miner.Owner(), dust);
        // The soil and the molehill hang from the dust effect's owner and not from the model, so
        // the model's hop and spin do not carry them along.
        miner.particle2 = kit::AddEffect(miner.particle->Owner(), clods);
        Object& model = miner.Owner().AddChild("Model");
        model.SetLocalScale(kSize);
        model.Add<FigureRenderer>(figure, skin);
        Object& hill = miner.particle->Owner().AddChild("Molehill");
        hill.SetLocalScale(kSize);
        hill.Add<MeshRenderer>(molehill, skin);
        hill.SetActive(false);
        // Comes last, as it needs particle2, the model and the hill.
        Animate(miner, model, hill);
    }

    // A reference, read at each build, so the content must outlive the builders that hold this
    // kind.
    const Content& content;
    Gait gait;
    float upTime, downTime;
    int worth;
    FigurePtr figure = std::make_shared<Figure>(MinerFigure());
    MeshPtr molehill = Molehill();
    MaterialPtr skin = runner::Skin(kOveralls);
    StylePtr dust = DustTrail(), clods = Splash(14, 1.2f),
             coins = Splash(20, 1.3f, {theme::kCoin, kOveralls});
};

}  // namespace

void LoadMiner(Content& content, const Json& tuning) {
    const Json own = tuning["miner"], bonus = tuning["bonusMiner"];
    // The values go by the order of MinerKind's fields, so swapping upTime and downTime would
    // still compile.
    const MinerKind kind{content, Gait(own), own.Get<float>("upTime"), own.Get<float>("downTime"),
                         own.Get<int>("worth")};

    // The outer call checks and reads the entry. The builder that it returns needs only the kind
    // and the distance.
    content.things["miner"] = [kind](const Json& entry) -> ThingBuilder {
        AllowThingFields(entry, {"distance"});
        const float distance = entry.Get("distance", kUsualDistance);
        return [kind, distance](Object& object) { kind.Build(object).distance = distance; };
    };
    content.bonusMiner = {"BonusMiner", [kind](Object& object) -> Eatable& {
                              kind.Build(object);
                              return *object.Get<Eatable>();
                          }};
    content.bonusMinerLevels = std::make_shared<MinerConfig>(
        MinerConfig{bonus.Get<int>("firstLevel"), bonus.Get<int>("repeatLevel")});
}

}  // namespace coil
