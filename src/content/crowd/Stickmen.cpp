/*
 * Turns the crowd tuning into a colour table and two kinds of runner, one on foot and one flying
 * with a jetpack. `LoadStickmen` reads the colours first, because the skin both kinds start with
 * is taken from the first row. `Humanoid` then holds the figure, gait and skin of a kind, and
 * copies of it travel inside the builders stored in `content`, so what they point to is shared by
 * the objects built later. The stickman can come from a pool or from a level entry that sets its
 * worth.
 */
#include "content/Content.h"
#include "content/crowd/Runner.h"
#include "content/crowd/Species.h"
#include "content/kit/Fittings.h"
#include "content/kit/Theme.h"
#include "crowd/Eatable.h"
#include "crowd/FlyingHuman.h"
#include "crowd/Human.h"
#include "crowd/StickmanColorConfigData.h"

namespace coil {
namespace {

using namespace anatomy;

constexpr Color kSteel = Color::Hex(0xe8eef8);

// Makes one material for each row and uses it for both material fields of the entry. An empty list
// fails here, because `LoadStickmen` calls `front()` on the table without a check.
std::shared_ptr<StickmanColorConfigData> ReadColors(const Json& rows) {
    auto table = std::make_shared<StickmanColorConfigData>();
    for (const Json& row : rows.Items()) {
        const MaterialPtr skin = runner::Skin(row.Get<Color>("color"));
        table->config.push_back({row.Get<float>("size"), skin, skin, {"bone"}});
    }
    if (table->config.empty()) rows.Fail("expected at least one colour");
    return table;
}

// Two rockets with wings, and goggles.
Figure FlyerFigure() {
    MeshBuilder gear;
    gear.Detail(8);
    for (const float side : kBothSides) {
        // Gives points on the axis of one rocket. Nozzle, casing and nose share their end heights
        // (0.36 to 0.5, 0.5 to 1, 1 to 1.26), so changing one height means changing its neighbour
        // too.
        const auto at = [side](float height) { return Vec3(side * 0.17f, height, -0.26f); };
        gear.Paint(kSteel).Cylinder(at(0.5f), at(1.0f), 0.15f);
        gear.Paint(theme::kCoin).Cone(at(1.0f), at(1.26f), 0.15f);
        gear.Paint(theme::kInk).Cone(at(0.36f), at(0.5f), 0.13f, 0.07f);
        gear.Paint(kSteel).Ellipsoid({side * 0.48f, 0.82f, -0.28f}, {0.3f, 0.06f, 0.15f});
        gear.Paint(theme::kSky).Sphere(runner::kHead + Vec3(side * 0.1f, 0.07f, 0.17f), 0.1f);
    }
    Figure figure = runner::MakeFigure();
    runner::Dress(figure, runner::kTorso, gear);
    return figure;
}

StylePtr JetFlame() {
    return MakeStyle({.rate = 45,
                      .lifetime = {0.2f, 0.4f},
                      .radius = 0.14f,
                      .direction = kDown,
                      .spread = 12,
                      .speed = {3, 5},
                      .size = {0.24f, 0.4f},
                      .colors = {theme::kCoin, theme::kVideo, Color::Hex(0xfff3b0)}});
}

// What two enemies of one kind have in common. It is filled by position as gait, figure and skin,
// with `death` left to its default, so the order of the fields matters.
struct Humanoid {
    // `Kind` has to offer `_shaderAnimator` and `_meshRenderer` and be fit for `Equip`. A single
    // `FigureRenderer` fills both fields.
    template <class Kind>
    Kind& Build(Object& object) const {
        Kind& enemy = object.Add<Kind>();
        Equip(enemy, runner::kBuild, gait, death);
        enemy._shaderAnimator = object.Add<FigureRenderer>(figure, skin);
        enemy._meshRenderer = enemy._shaderAnimator;
        return enemy;
    }

    Gait gait;
    FigurePtr figure;
    MaterialPtr skin;
    StylePtr death = Splash(9, 1);
};

// Reads the entry once, at load. The returned builder captures by value, since it runs after
// `entry` and the reference to `stickman` may be gone.
ThingBuilder ReadStickman(const Json& entry, const Humanoid& stickman) {
    AllowThingFields(entry, {"aditional", "space", "money"});
    const bool aditional = entry.Get("aditional", false);
    // Either field alone fixes both worths: an entry with only `money` 5 gets space 1, money 5 and
    // no dynamic space. With neither field, both are 1 and `dynamicSpace` stays on.
    const bool fixedWorth = entry.Has("space") || entry.Has("money");
    const int space = entry.Get("space", 1), money = entry.Get("money", 1);
    return [=](Object& object) {
        Human& human = stickman.Build<Human>(object);
        human.aditional = aditional;
        human.eatable->dynamicSpace = !fixedWorth;
        human.eatable->space = space;
        human.eatable->money = money;
    };
}

}  // namespace

void LoadStickmen(Content& content, const Json& tuning) {
    content.stickmanColors = ReadColors(tuning["colors"]);
    const MaterialPtr skin = content.stickmanColors->config.front().previewMat;

    const Humanoid stickman{Gait(tuning["stickman"]), std::make_shared<Figure>(runner::MakeFigure()), skin};
    // Pooled stickmen keep the settings that `Build` leaves them with; only those from level
    // entries go through `ReadStickman`.
    AddPool(content, "Stickman", tuning["stickman"],
            [=](Object& object) -> Enemy& { return stickman.Build<Human>(object); });
    content.things["stickman"] = [=](const Json& entry) { return ReadStickman(entry, stickman); };

    const Humanoid flyer{Gait(tuning["flyer"]), std::make_shared<Figure>(FlyerFigure()), skin};
    // The flame style is made once, when the lambda is created, and each flyer's effect uses that
    // same style.
    AddPool(content, "Flyer", tuning["flyer"], [flyer, flame = JetFlame()](Object& object) -> Enemy& {
        FlyingHuman& enemy = flyer.Build<FlyingHuman>(object);
        enemy.jetpackFx = kit::AddEffect(object, flame, {0, 0.4f, -0.2f});
        return enemy;
    });
}

}  // namespace coil
