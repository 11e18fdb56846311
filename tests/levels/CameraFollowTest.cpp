#include "crowd/JumpingBoss.h"
#include "crowd/SnowmanPart.h"
#include "economy/boosters/BoosterManager.h"
#include "economy/boosters/BoostersPopup.h"
#include "economy/boosters/BoostersUI.h"
#include "economy/chests/ChestAreaUI.h"
#include "economy/chests/ChestManager.h"
#include "economy/coins/CoinWidget.h"
#include "economy/upgrades/UpgradePopup.h"
#include "foundation/PopupManager.h"
#include "levels/CameraFollow.h"
#include "levels/CameraShake.h"
#include "levels/LevelLoaderAsync.h"
#include "levels/LevelStructure.h"
#include "levels/UpgradeTrigger.h"
#include "platform/render/Camera.h"
#include "platform/render/FigureRenderer.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphics.h"
#include "snake/Snake.h"
#include "snake/SnakeMovement.h"
#include "support/ArenaTest.h"
#include "support/FieldTest.h"
#include "ui/hud/BoneWidget.h"
#include "ui/hud/ProgressBarWidget.h"
#include "ui/screens/InGameScreen.h"

namespace coil {
namespace {

class CameraFollowTest : public FieldTest {
protected:
    CameraFollow& Rig() const { return CameraFollow::Require(); }
    float DistanceFrom(Vec3 place) const { return Distance(Rig().Owner().Position(), kField + place); }

    Object& AddTarget(Vec3 place) {
        Object& target = Object::Create("Target");
        target.SetPosition(kField + place);
        return target;
    }
};

TEST_F(CameraFollowTest, BacksOffWithLengthAndKeepsToTheAxisWhileInputIsBlocked) {
    StoreUpgrades(0, 2, 0);
    LaunchOnField();
    PutSnakeAt(kField + Vec3(4, 0, 20));
    Seconds(3);
    EXPECT_LT(DistanceFrom({4, 19.95f, 0.05f}), 0.01f);
    Movement().blockInput = true;
    Seconds(3);
    EXPECT_LT(DistanceFrom({0, 19.95f, 0.05f}), 0.01f);
}

TEST_F(CameraFollowTest, PansToATargetOnceAndDropsAPanAskedForMeanwhile) {
    LaunchOnField();
    Object& target = AddTarget({10, 0, 30});
    int actions = 0;
    Rig().StartTutorial(target, [&] { ++actions; });
    Rig().StartTutorial(AddTarget({}), [&] { actions += 10; });
    Seconds(1.5f);
    EXPECT_LT(DistanceFrom({10, 15, 15}), 0.1f);
    Seconds(1.7f);
    EXPECT_LT(DistanceFrom({0, 15, -15}), 0.1f);

    Rig().StartTutorial(target, [&] { ++actions; });
    EXPECT_FALSE(Rig().tutorial);
    EXPECT_EQ(actions, 1);
}

TEST_F(CameraFollowTest, FollowsAgainWhenThePansTargetGoes) {
    LaunchOnField();
    for (const float lifetime : {0.5f, 1.5f, 2.5f}) {
        Object& target = AddTarget({10, 0, 30});
        Rig().StartTutorial(target);
        target.DestroyAfter(lifetime);
        Seconds(5);
        EXPECT_LT(DistanceFrom({0, 15, -15}), 0.1f) << lifetime;
    }
}

TEST_F(CameraFollowTest, ABigShakeLastsItsDurationOverItsDrainAndComesToRest) {
    LaunchOnField();
    Object& shaken = AddTarget({});
    CameraShakeUI& shake = shaken.Add<CameraShakeUI>();
    shake.bigShakeDuration = 0.5f;
    shake.SetBigShake();
    Seconds(3.5f);
    EXPECT_NE(shaken.Position(), kField);
    Seconds(0.2f);
    EXPECT_EQ(shaken.Position(), kField);
}

class BossFramingTest : public ArenaTest {
protected:
    enum class Panel { None, Upgrades, Boosters };

    BossFramingTest() {
        Store("TUTORIAL", 8);
        Store("FIRST_EGG_COLLECTED", 1);
    }

    // A full HUD: three chests, and a tile for each booster that runs.
    static void FillTheColumns() {
        for (int chest = 0; chest < 3; ++chest) World::FindFirst<ChestManager>()->AcquireChest();
        BoosterManager& boosters = BoosterManager::Instance();
        for (Booster* booster : {&boosters.SpeedBoost, &boosters.CapacityBoost, &boosters.LenghtBoost}) {
            booster->ActivateBooster();
        }
    }

    void Open(Panel panel) {
        if (panel == Panel::Upgrades) {
            PutSnakeAt(TheLevel().upgrade->Owner().Position());
            ASSERT_TRUE(Until([] { return UpgradePopup::instance->isOpen; }));
        } else if (panel == Panel::Boosters) {
            PopupManager::instance->ShowPopup(*BoostersPopup::instance);
        }
    }

    // Where an object of the interface lies on the screen, in pixels, if it is drawn: its own rectangle, or
    // all that is drawn under it.
    static std::optional<Area> OnScreen(const Object& object, bool whole) {
        std::optional<Area> drawn;
        if (!object.IsActiveInScene()) return drawn;
        VisitCanvas(Widget(object), Box::Of(object), [&](const Widget& widget, const Box& box) {
            if (!(box.alpha > 0)) return false;
            if (whole ? widget.image && widget.image->color.a > 0 : &widget.object == &object) {
                for (const Vec2& shares : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 0), Vec2(1, 1)}) {
                    const Vec2 corner = box.toCanvas(box.area.At(shares)) * Canvas::PixelsPerUnit();
                    drawn = drawn ? Area{glm::min(drawn->min, corner), glm::max(drawn->max, corner)}
                                  : Area{corner, corner};
                }
            }
            return whole;
        });
        return drawn;
    }

    static std::vector<Ref<Object>> Tiles() {
        std::vector<Ref<Object>> tiles;
        for (Object* column :
             {&World::FindFirst<BoostersUI>()->Owner(), &World::FindFirst<ChestAreaUI>()->Owner()}) {
            for (Object* tile : column->Children()) tiles.emplace_back(tile);
        }
        return tiles;
    }

    // What the player sees of the interface: the counters and the bar at the top, the buttons and the tiles
    // at the sides, and the panel or the popup that is open, title and all.
    static std::vector<std::pair<std::string, Area>> ShownParts() {
        std::vector<std::pair<std::string, Area>> parts;
        const auto add = [&](std::string name, const Object& object, bool whole) {
            if (const std::optional<Area> seen = OnScreen(object, whole)) {
                parts.emplace_back(std::move(name), *seen);
            }
        };
        const InGameScreen& hud = *InGameScreen::instance;
        add("the coin counter", World::FindFirst<CoinWidget>()->Owner(), true);
        add("the bone counter", World::FindFirst<BoneWidget>()->Owner(), true);
        add("the level bar", hud.progressBar->Owner(), true);
        add("the egg button", *hud.metaGameButton, false);
        add("the skins button", *hud.SkinsButton, false);
        for (const Ref<Object> tile : Tiles()) add(tile->Name(), *tile, false);
        add("the upgrade panel", UpgradePopup::instance->Owner(), true);
        add("the booster popup", BoostersPopup::instance->Owner(), true);
        return parts;
    }

    static Area Seen(const Bounds& box, const Mat4& toWorld) {
        const Camera& camera = *Camera::Main();
        Area seen{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
        for (int corner = 0; corner < 8; ++corner) {
            const Vec3 point{corner & 1 ? box.max.x : box.min.x, corner & 2 ? box.max.y : box.min.y,
                             corner & 4 ? box.max.z : box.min.z};
            const Vec2 pixel(camera.WorldToScreen(Vec3(toWorld * Vec4(point, 1))));
            seen = {glm::min(seen.min, pixel), glm::max(seen.max, pixel)};
        }
        return seen;
    }

    // Where each boss is drawn, with all its parts, in screen pixels.
    static std::vector<Area> BossesOnScreen() {
        std::vector<Area> bosses;
        for (const Ref<Boss> boss : World::FindAll<Boss>()) {
            std::vector<Ref<Renderer>> renderers = boss->Owner().AllInChildren<Renderer>();
            if (const auto* stack = dynamic_cast<const JumpingBoss*>(boss.Get())) {
                for (const Ref<SnowmanPart> part : stack->enemyParts) {
                    std::ranges::copy(part->Owner().AllInChildren<Renderer>(), std::back_inserter(renderers));
                }
            }
            std::optional<Area> drawn;
            for (const Ref<Renderer> renderer : renderers) {
                Bounds mesh;
                if (const auto* plain = dynamic_cast<const MeshRenderer*>(renderer.Get()))
                    mesh = plain->mesh->GetBounds();
                if (const auto* figure = dynamic_cast<const FigureRenderer*>(renderer.Get())) {
                    for (const Figure::Limb& limb : figure->GetFigure()->limbs) {
                        const Bounds part = limb.mesh->GetBounds();
                        mesh = mesh.With(part.min).With(part.max);
                    }
                }
                const Area seen = Seen(mesh, renderer->Owner().DrawMatrix());
                drawn = drawn ? Area{glm::min(drawn->min, seen.min), glm::max(drawn->max, seen.max)} : seen;
            }
            if (drawn) bosses.push_back(*drawn);
        }
        return bosses;
    }

    // The bosses, if the level has any, and the head are whole on the screen and clear of the interface, and
    // so are the tiles of the rest of it.
    void ExpectAClearView() const {
        const auto parts = ShownParts();
        const Area screen{Vec2(-1), Screen::Size() + 1.0f};
        const auto expectClear = [&](const std::string& what, const Area& area) {
            EXPECT_TRUE(screen.Contains(area.min) && screen.Contains(area.max)) << what << " off the screen";
            for (const auto& [name, part] : parts) {
                EXPECT_TRUE(name == what || !part.Overlaps(area)) << what << " under " << name;
            }
        };
        const std::vector<Area> bosses = BossesOnScreen();
        ASSERT_EQ(bosses.size(), World::FindAll<Boss>().size());
        for (const Area& boss : bosses) expectClear("a boss", boss);
        const Object& head = TheSnake().Owner();
        expectClear("the head", Seen(Bounds::Around({}, Vec3(head.LocalScale().x)),
                                     glm::translate(Mat4(1), head.Position())));
        for (const Ref<Object> tile : Tiles()) {
            if (const std::optional<Area> seen = OnScreen(*tile, false)) expectClear(tile->Name(), *seen);
        }
    }
};

// The game's own boss levels, with every control that a boss fight can show.
TEST_F(BossFramingTest, FramesEachBossLevelClearOfTheInterfaceWithEachPanelOpen) {
    for (const Vec2& size : {Vec2(540, 960), Vec2(405, 945), Vec2(768, 1024)}) {
        for (const int level : {4, 8, 12, 16}) {
            for (const Panel panel : {Panel::None, Panel::Upgrades, Panel::Boosters}) {
                SCOPED_TRACE(testing::Message() << size.x << "x" << size.y << " at level " << level
                                                << " with panel " << static_cast<int>(panel));
                setup.screenSize = size;
                LaunchAtLevel(level);
                ASSERT_FALSE(World::FindAll<Boss>().empty());
                FillTheColumns();
                Open(panel);
                Seconds(2);
                ExpectAClearView();
                for (const Ref<Boss> boss : World::FindAll<Boss>()) boss->Damage();
                ASSERT_TRUE(Until(
                    [] { return std::ranges::all_of(World::FindAll<JumpingBoss>(), &JumpingBoss::canEat); }));
                Seconds(2);
                ExpectAClearView();
            }
        }
    }
}

// A tall stack on a large island, fought with a short snake, leaps from one side of the field to the other.
TEST_F(BossFramingTest, KeepsAJumpingBossWholeInSightClearOfTheInterfaceWhereverItLands) {
    constexpr std::string_view kTotem = R"("complete": 1, "things": [{"kind": "jumpingBoss", "look": "totem",
        "at": [0, 0], "parts": 6, "targets": [[-12, 10], [12, 10], [-12, -6], [12, -6]]}])";
    for (const Vec2& size : {Vec2(540, 960), Vec2(405, 945), Vec2(768, 1024)}) {
        for (const int level : {4, 16}) {
            SCOPED_TRACE(testing::Message() << size.x << "x" << size.y << " at level " << level);
            setup.screenSize = size;
            Enter(kTotem, level);
            const Ref<JumpingBoss> boss = First<JumpingBoss>();
            Seconds(2);
            ExpectAClearView();
            for (int hit = 0; hit < 3; ++hit) {
                boss->Damage();
                ASSERT_TRUE(Until([&] {
                    if (boss->canEat) return true;
                    ExpectAClearView();
                    return testing::Test::HasFailure();
                }));
                ASSERT_FALSE(testing::Test::HasFailure()) << "in the air";
                Seconds(1);
                ExpectAClearView();
                const Vec3 head = Camera::Main()->WorldToViewport(TheSnake().Owner().Position());
                EXPECT_GT(head.y, 0.2f);
                EXPECT_LT(head.y, 0.8f);
            }
        }
    }
}

TEST_F(BossFramingTest, KeepsEveryCopyOfADividingBossInSight) {
    Enter(R"("complete": 1, "things": [{"kind": "dividingBoss", "at": [8, 6]}])", 16);
    for (int split = 0; split < 2; ++split) {
        for (const Ref<Boss> boss : World::FindAll<Boss>()) boss->Damage();
        Seconds(3);
        ASSERT_EQ(World::FindAll<Boss>().size(), 2u << split);
        ExpectAClearView();
    }
}

// The pad lies low on the screen while the boss is framed, and the panel that it opens covers the bottom.
TEST_F(BossFramingTest, KeepsTheHeadAboveTheUpgradePanelWhileItIsOpen) {
    constexpr std::string_view kTotem =
        R"("complete": 1, "things": [{"kind": "jumpingBoss", "look": "totem", "at": [0, -12], "parts": 6,
        "targets": [[-12, 10], [12, 10]]}])";
    for (const Vec2& size : {Vec2(540, 960), Vec2(405, 945), Vec2(768, 1024)}) {
        SCOPED_TRACE(testing::Message() << size.x << "x" << size.y);
        setup.screenSize = size;
        Enter(kTotem, 16);
        Open(Panel::Upgrades);
        Seconds(2);
        ExpectAClearView();
    }
}

// On the way to the pad the view leans over the land, away from the sea below it, and the panel that the pad
// opens covers the bottom of the screen.
TEST_F(BossFramingTest, KeepsTheHeadClearOfTheUpgradePanelOnTheLevelsBetweenBosses) {
    for (const Vec2& size : {Vec2(540, 960), Vec2(405, 945), Vec2(768, 1024)}) {
        for (const int level : {1, 2, 3, 5, 6}) {
            SCOPED_TRACE(testing::Message() << size.x << "x" << size.y << " at level " << level);
            setup.screenSize = size;
            LaunchAtLevel(level);
            Open(Panel::Upgrades);
            Seconds(2);
            ExpectAClearView();
        }
    }
}

// An island of the test's own, a square from -14 to 14 across and from -20 to 14 along.
class IslandViewTest : public ArenaTest {
protected:
    // The share of a grid of points on the screen that sees the sea, at the height of the head.
    float SeaInView() const {
        const Camera& camera = *Camera::Main();
        const float ground = TheSnake().Owner().Position().y;
        int sea = 0, all = 0;
        for (float x = 0.05f; x < 1; x += 0.1f) {
            for (float y = 0.05f; y < 1; y += 0.1f, ++all) {
                const Ray ray = camera.ScreenRay(Vec2(x, y) * Screen::Size());
                const Vec3 seen = ray.origin + ray.direction * ((ground - ray.origin.y) / ray.direction.y);
                const Vec2 place = OnMap(TheLevel().Owner().ToLocal(seen));
                sea += ray.direction.y >= 0 || std::abs(place.x) > 14 || place.y < -20 || place.y > 14;
            }
        }
        return static_cast<float>(sea) / static_cast<float>(all);
    }

    // The most that the camera's step changes from one frame to the next, in world units, while a thing
    // goes on and for so long after.
    template <class Condition>
    float Lurch(Condition going, float seconds) {
        const Object& rig = CameraFollow::Require().Owner();
        Vec3 last = rig.Position(), step{};
        float most = 0;
        for (int frame = 0, after = 0; after < std::lround(seconds / frameSeconds); ++frame) {
            if (!going()) ++after;
            Frames(1);
            const Vec3 now = rig.Position();
            if (frame > 0) most = std::max(most, Distance(now - last, step));
            step = now - last;
            last = now;
        }
        return most;
    }
};

TEST_F(IslandViewTest, ShowsLittleSeaAtTheIslandsEdgesWhileTheHeadStaysInTheMiddleOfTheView) {
    Enter(R"("groups": [{"at": [0, -14], "count": 1}])");
    for (const Vec2& place : {Vec2(-12, 0), Vec2(12, 10), Vec2(-12, 12), Vec2(0, 0)}) {
        SCOPED_TRACE(testing::Message() << "at " << place.x << ", " << place.y);
        StandAt(place);
        Seconds(2);
        // Above the middle of so small an island a fifth of the view is sea, and an edge would show half.
        EXPECT_LT(SeaInView(), 1 / 3.0f);
        const Vec3 head = Camera::Main()->WorldToViewport(TheSnake().Owner().Position());
        EXPECT_GT(std::min(head.x, head.y), 0.24f);
        EXPECT_LT(std::max(head.x, head.y), 0.76f);
    }
}

// Where the head comes off the bridge onto the game's islands, the lean that its place asks for comes at
// once; the camera takes it up from rest, as it takes up the head's own moves.
TEST_F(IslandViewTest, ReachesLandWithoutALurch) {
    for (const Vec2& size : {Vec2(540, 960), Vec2(405, 945)}) {
        for (const int level : {1, 2, 5}) {
            SCOPED_TRACE(testing::Message() << size.x << "x" << size.y << " from level " << level);
            setup.screenSize = size;
            LaunchAtLevel(level);
            LevelLoaderAsync::Require().LoadNextLevel();
            LevelLoaderAsync::Require().NextLevel();
            ASSERT_TRUE(Until([&] { return TheSnake().snakeMovement->blockInput; }));
            // Past the turn onto the level's axis that starts the walk, to a second after it ends.
            Seconds(1);
            const float lurch = Lurch([&] { return TheSnake().snakeMovement->blockInput; }, 1);
            // Taken up at once, the lean changes the camera's step by about a third of a unit.
            EXPECT_LT(lurch, 0.05f);
        }
    }
}

}  // namespace

}  // namespace coil
