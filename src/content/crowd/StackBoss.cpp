/*
 * Builds the jumping boss from a look, a number of parts and a list of landing places.
 * LoadJumpingBoss reads the tuning into a StackKind and makes the looks once; each level entry
 * then picks a look and is checked before its builder is returned. StackKind::Build sets up the
 * JumpingBoss, adds the shoes with their animator, stacks the parts and marks the targets. Heads
 * are modelled with radius 1 and scaled as they are stacked.
 */
#include "content/Content.h"
#include "content/crowd/Anatomy.h"
#include "content/crowd/Species.h"
#include "content/kit/Fittings.h"
#include "content/kit/Theme.h"
#include "crowd/JumpingBoss.h"
#include "crowd/SnowmanPart.h"
#include "platform/anim/Animator.h"

// The jumping boss: a swaying stack of heads in a pair of big shoes.
namespace coil {
namespace {

using namespace anatomy;

constexpr int kUsualParts = 4;
// The limit given to Count for an entry's "parts".
constexpr int kMostParts = 8;
// The radii of the lowest part and of the top one.
constexpr float kBaseRadius = 0.85f;
constexpr float kTopRadius = 0.6f;

struct StackLook {
    std::string name;
    // The lower parts take these in turn.
    std::vector<FigurePtr> tiers;
    // Used for the last part only, so a boss of one part is all top.
    FigurePtr top;
    StylePtr debris;
    // How far the models reach from their middles, in radii: the noses and ears of a tier, and the hat on
    // the top.
    float reach;
    // Must follow the models. The cone's cherry reaches about 0.72 + 1.6 + 0.26 = 2.58 up, for
    // which the scoops have 2.6, and the feathers 0.5 + 0.9 + 0.85 = 2.25, for which the totem has
    // 2.3.
    float crownReach;
};

// Fits a head of radius 1 that looks forward. The mesh must have no other placement when this is
// called.
void AddFace(MeshBuilder& mesh) {
    mesh.Detail(12);
    AddEyes(mesh, {0.36f, 0.28f, 0.8f}, 0.27f, true);
    mesh.Paint(kMouthColor).Ellipsoid({0, -0.2f, 0.9f}, {0.42f, 0.17f, 0.18f});
    mesh.Paint(kWhite).Box({0, -0.12f, 1.03f}, {0.42f, 0.11f, 0.08f}, 0.03f);
}

MeshBuilder Scoop(Color flavour) {
    constexpr Color kSprinkles[] = {theme::kCoin, kWhite, theme::kSea, theme::kRed};
    MeshBuilder mesh;
    mesh.Detail(20).Paint(flavour).Sphere({}, 1).Detail(8);
    // Twelve drips, 30 degrees apart, make the wavy lower edge.
    for (int i = 0; i < 12; ++i) {
        mesh.Place({}, TurnAboutY(30.0f * i)).Paint(flavour).Sphere({0, -0.58f, 0.8f}, 0.29f);
        // No sprinkles at 330, 0 and 30 degrees, where the face goes. Nine are left.
        if (i < 2 || i > 10) continue;
        // Odd ones sit higher than even ones, and the colours repeat after four.
        mesh.Place({}, FromEuler({i % 2 ? -28 : -2, 30 * i, 50 * i})).Paint(kSprinkles[i % 4]);
        mesh.Capsule({-0.1f, 0, 1}, {0.1f, 0, 1}, 0.055f);
    }
    // Clears the turn of the last drip or sprinkle, or the face would look sideways.
    AddFace(mesh.Place({}));
    return mesh;
}

// It wears its cone as a hat.
MeshBuilder TopScoop(Color flavour) {
    MeshBuilder mesh = Scoop(flavour);
    // The cone, its rings and the cherry all share this tilted placement.
    mesh.Place({0, 0.72f, -0.2f}, FromEuler({-16, 0, 10})).Detail(16);
    mesh.Paint(Color::Hex(0xe5a95f)).Cone({}, kUp * 1.6f, 0.66f).Paint(theme::kCliff);
    // The rings narrow with the cone: at 0.3 of its height, the ring is 0.48 up and has a radius
    // of 0.66 * 0.7 = 0.462.
    for (const float up : {0.0f, 0.3f, 0.6f}) mesh.Torus(kUp * (1.6f * up), 0.66f * (1 - up), 0.08f);
    mesh.Paint(theme::kRed).Sphere(kUp * 1.6f, 0.26f);
    return mesh;
}

MeshBuilder Mask(Color wood, Color trim) {
    MeshBuilder mesh;
    mesh.Detail(16).Paint(wood).Box({}, {1.8f, 1.56f, 1.8f}, 0.45f);
    // Wider than the head by 0.04 on each side, so the band stands out.
    mesh.Paint(trim).Box({0, -0.56f, 0}, {1.88f, 0.24f, 1.88f}, 0.12f).Detail(8);
    for (const float side : kBothSides) {
        mesh.Paint(trim).Ellipsoid({side * 1.2f, 0.25f, 0}, {0.6f, 0.2f, 0.3f});
        mesh.Paint(kWhite).Ellipsoid({side * 1.08f, -0.05f, 0}, {0.42f, 0.16f, 0.24f});
    }
    mesh.Paint(trim).Cone({0, 0.1f, 0.8f}, {0, 0, 1.35f}, 0.17f);
    AddFace(mesh);
    return mesh;
}

MeshBuilder TopMask(Color wood, Color trim) {
    MeshBuilder mesh = Mask(wood, trim);
    // Five feathers fan out from -52 to 52 degrees.
    for (int feather = -2; feather <= 2; ++feather) {
        mesh.Place({0, 0.5f, -0.2f}, FromEuler({-14, 0, 26 * feather}));
        // In C++ -1 % 2 is -1, which counts as true, so the feathers at -1 and 1 both get the coin
        // colour.
        mesh.Paint(feather % 2 ? theme::kCoin : theme::kRed).Ellipsoid(kUp * 0.9f, {0.26f, 0.85f, 0.12f});
    }
    return mesh;
}

FigurePtr Swaying(MeshBuilder mesh) {
    return Rocking(std::move(mesh), {0, 22, 5}, 1.5f, 0.06f);
}

std::vector<StackLook> Looks() {
    constexpr Color kBerry = Color::Hex(0xff7fae), kMint = Color::Hex(0x6fe8cf),
                    kCocoa = Color::Hex(0x9a5b3c);
    constexpr Color kVanilla = Color::Hex(0xfff0c2), kTeal = Color::Hex(0x22b5b0),
                    kClay = Color::Hex(0xe8603c);
    return {
        {"scoops",
         {Swaying(Scoop(kCocoa)), Swaying(Scoop(kMint)), Swaying(Scoop(kVanilla))},
         Swaying(TopScoop(kBerry)),
         Splash(32, 1.7f, {kBerry, kMint, kCocoa, kVanilla}),
         1.2f,
         2.6f},
        {"totem",
         {Swaying(Mask(kCocoa, theme::kCoin)), Swaying(Mask(kTeal, theme::kRed)),
          Swaying(Mask(kClay, kTeal))},
         Swaying(TopMask(theme::kPurple, theme::kCoin)),
         Splash(32, 1.7f, {kCocoa, kTeal, kClay, theme::kCoin}),
         2.2f,
         2.3f},
    };
}

MeshPtr Shoe() {
    MeshBuilder mesh;
    mesh.Detail(14).Paint(theme::kRed).Ellipsoid({0, 0.24f, 0}, {0.4f, 0.32f, 0.7f});
    // The sole is wider and longer than the shoe, so its edge shows all round.
    return mesh.Paint(kWhite).Ellipsoid({0, 0.1f, 0.02f}, {0.45f, 0.13f, 0.76f}).Build();
}

struct StackKind {
    void Build(Object& object, const StackLook& look, int parts, const std::vector<Vec2>& targets) const {
        AddBossBody(object, {0.95f, 4});

        JumpingBoss& boss = object.Add<JumpingBoss>();
        boss.currentSpeed = speed;
        boss.speed = leapSpeed;
        boss.yDistance = leapHeight;
        boss.jumpCurve = Curve::Arc();
        boss.ps = kit::AddEffect(object, look.debris);
        boss.animator = AddShoes(object);
        // Both reaches are set before AddParts, which ends by calling FixPositions.
        boss.partReach = look.reach;
        boss.crownReach = look.crownReach;
        AddParts(boss, look, parts);
        for (const Vec2& at : targets) {
            boss.positions.emplace_back(object.Root().AddChild("BossTarget", OnGround(at)));
        }
    }

    void AddParts(JumpingBoss& boss, const StackLook& look, int count) const {
        for (int i = 0; i < count; ++i) {
            Object& part = boss.Owner().AddChild("BossPart");
            // Four parts get 0.85, 0.767, 0.683 and 0.6. The max keeps a single part from dividing
            // by zero, and it gets the base radius.
            part.SetLocalScale(Lerp(kBaseRadius, kTopRadius, static_cast<float>(i) / std::max(count - 1, 1)));
            // Five parts take tiers 0, 1, 2 and 0 again, then the top.
            part.Add<FigureRenderer>(i + 1 == count ? look.top : look.tiers[i % look.tiers.size()], paint);
            boss.enemyParts.emplace_back(part.Add<SnowmanPart>());
        }
        // The parts are added without places of their own, so this waits until the whole list is
        // filled.
        boss.FixPositions();
    }

    // They stamp in turn, as fast as it runs.
    Animator& AddShoes(Object& object) const {
        constexpr float kStep = 0.7f;
        Clip stamp;
        for (const float side : kBothSides) {
            // Also where the stamp starts from, so the foot does not jump when the clip begins.
            const Vec3 rest{side * 0.55f, 0, 0.5f};
            Object& foot = object.AddChild("Shoe", rest);
            foot.SetLocalRotation(TurnAboutY(side * 18));
            foot.SetLocalScale(kBaseRadius);
            foot.Add<MeshRenderer>(shoe, paint);
            // One shoe starts a step of 0.7 seconds after the other, so the whole loop takes 1.4
            // seconds.
            stamp.Move(foot, rest, rest + Vec3(0, 0.3f, 0.2f), {kStep, Ease::Pulse, side > 0 ? kStep : 0});
        }
        auto& animator =
            object.Add<Animator>().AddParameter("Velocity", 0.0f).AddParameter("AnimationSpeed", 1.0f);
        // The clip's pace follows the "AnimationSpeed" parameter, which starts at 1.
        return animator.AddState({.name = "Stamp", .clip = stamp, .loops = true, .speed = "AnimationSpeed"});
    }

    // LoadJumpingBoss fills these by their order, so a new field must not go in front of them.
    float speed, leapSpeed, leapHeight;
    MeshPtr shoe = Shoe();
    MaterialPtr paint = Painted(0.4f);
};

}  // namespace

void LoadJumpingBoss(Content& content, const Json& tuning) {
    const Json own = tuning["jumpingBoss"];
    const StackKind kind{own.Get<float>("speed"), own["leapSpeed"].Positive(), own.Get<float>("leapHeight")};

    content.things["jumpingBoss"] = [kind, looks = Looks()](const Json& entry) -> ThingBuilder {
        AllowThingFields(entry, {"look", "parts", "targets"});
        const int parts = entry.Has("parts") ? entry["parts"].Count(kMostParts) : kUsualParts;
        const auto targets = entry["targets"].ListOf<Vec2>();
        // Checked here and not in the builder, so a bad entry fails before any boss is built from
        // it.
        if (targets.size() < 2) entry["targets"].Fail("expected at least two");
        return [kind, look = ChooseLook(entry, looks), parts, targets](Object& object) {
            kind.Build(object, look, parts, targets);
        };
    };
}

}  // namespace coil
