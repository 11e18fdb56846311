#include "crowd/JumpingBoss.h"
#include "crowd/SnowmanPart.h"
#include "economy/upgrades/UpgradePopup.h"
#include "levels/CameraFollow.h"
#include "levels/CameraShake.h"
#include "levels/LevelStructure.h"
#include "levels/UpgradeTrigger.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "support/ArenaTest.h"
#include "support/FieldTest.h"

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
    // How far a box reaches past the screen's sides or bottom, or up into the interface, as a share of the
    // screen.
    static float Overreach(const Bounds& box) {
        const Camera& camera = *Camera::Main();
        const float top = 1 - CameraFollow::Require().hudHeight * Canvas::PixelsPerUnit() / Screen::Size().y;
        float worst = 0;
        for (int corner = 0; corner < 8; ++corner) {
            const Vec3 seen = camera.WorldToViewport({corner & 1 ? box.max.x : box.min.x,
                                                      corner & 2 ? box.max.y : box.min.y,
                                                      corner & 4 ? box.max.z : box.min.z});
            worst = std::max({worst, -seen.x, seen.x - 1, -seen.y, seen.y - top});
        }
        return worst;
    }

    // The balls of the stack as they are now, whatever its hat and its plans.
    static Bounds Stack(const JumpingBoss& boss) {
        Bounds box;
        for (const Ref<SnowmanPart> part : boss.enemyParts) {
            const Object& ball = part->Owner();
            box = box.With(ball.Position() - ball.Scale().x).With(ball.Position() + ball.Scale().x);
        }
        return box;
    }
};

// A tall stack on a large island, fought with a short snake, leaps from one side of the field to the other.
TEST_F(BossFramingTest, KeepsAJumpingBossWholeInSightBelowTheInterfaceWhereverItLands) {
    constexpr std::string_view kTotem = R"("complete": 1, "things": [{"kind": "jumpingBoss", "look": "totem",
        "at": [0, 0], "parts": 6, "targets": [[-12, 10], [12, 10], [-12, -6], [12, -6]]}])";
    for (const Vec2& size : {Vec2(540, 960), Vec2(405, 945), Vec2(768, 1024)}) {
        for (const int level : {4, 16}) {
            SCOPED_TRACE(testing::Message() << size.x << "x" << size.y << " at level " << level);
            setup.screenSize = size;
            Enter(kTotem, level);
            const Ref<JumpingBoss> boss = First<JumpingBoss>();
            Seconds(2);
            EXPECT_LT(Overreach(boss->Extent()), 0.01f);
            for (int hit = 0; hit < 3; ++hit) {
                boss->Damage();
                float worst = 0;
                ASSERT_TRUE(Until([&] {
                    worst = std::max(worst, Overreach(Stack(*boss)));
                    return boss->canEat;
                }));
                EXPECT_LT(worst, 0.01f) << "in the air";
                Seconds(1);
                EXPECT_LT(Overreach(boss->Extent()), 0.01f) << "landed";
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
        for (const Ref<Boss> boss : World::FindAll<Boss>()) EXPECT_LT(Overreach(boss->Extent()), 0.01f);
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
        PutSnakeAt(TheLevel().upgrade->Owner().Position());
        ASSERT_TRUE(Until([] { return UpgradePopup::instance->isOpen; }));
        Seconds(2);
        const CameraFollow& rig = CameraFollow::Require();
        const float panelTop = rig.panelHeight * Canvas::PixelsPerUnit() / Screen::Size().y;
        const auto isOnThePanel = [](Vec2 pixel) {
            for (Ref<Object> over = Canvas::TopObjectAt(pixel); over; over = over->Parent()) {
                if (over.Get() == &UpgradePopup::instance->Owner()) return true;
            }
            return false;
        };
        const Object& head = TheSnake().Owner();
        const Bounds box = Bounds::Around(head.Position(), Vec3(head.LocalScale().x));
        for (int corner = 0; corner < 8; ++corner) {
            const Vec3 seen = Camera::Main()->WorldToViewport({corner & 1 ? box.max.x : box.min.x,
                                                               corner & 2 ? box.max.y : box.min.y,
                                                               corner & 4 ? box.max.z : box.min.z});
            EXPECT_GT(seen.y, panelTop) << "the head under the panel";
            EXPECT_FALSE(isOnThePanel(Vec2(seen) * Screen::Size())) << "the head under the panel";
        }
        EXPECT_LT(Overreach(First<JumpingBoss>()->Extent()), 0.01f);
    }
}

}  // namespace

}  // namespace coil
