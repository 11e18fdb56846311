/*
 * Checks what the snake carries and how it looks: its length, belly, speed, rings, fever and skin.
 * Upgrades go into the store before a launch, since the game reads them from there; boosters,
 * rewards and bones are applied to the running game. Most results are read from the tube, whose
 * points, radii and colours run from the head at the front to the tail at the back. Without
 * upgrades there are 30 segments, so 31 points with the head, and the belly is full at 15 bones.
 * Many of the expected numbers below follow from these.
 */
#include "economy/boosters/BoosterManager.h"
#include "economy/rewards/RewardManager.h"
#include "economy/upgrades/UpgradeConfigData.h"
#include "levels/DeliverTrigger.h"
#include "levels/LevelStructure.h"
#include "levels/Money.h"
#include "levels/MoneyMachine.h"
#include "platform/render/Renderer.h"
#include "platform/render/TubeRenderer.h"
#include "snake/ChinSnake.h"
#include "snake/Item.h"
#include "snake/SnakeBody.h"
#include "snake/SnakeData.h"
#include "snake/SnakeFeedback.h"
#include "snake/SnakeFever.h"
#include "support/FieldTest.h"

namespace coil {
namespace {

class SnakeTest : public FieldTest {
protected:
    int Segments() const { return static_cast<int>(TheSnake().snakeBodies.size()); }
    int FilledPoints() const { return std::ranges::count(TheSnake().tube->colors, Belly().eatingColor); }
    // Reads a single vertex, which stands for the whole head.
    bool HeadLooksFull() const { return Belly().snakeHead->mesh->vertices[0].color == Belly().eatingColor; }
};

// The booster lends 23 segments (30 to 53) and the upgrade adds 5 for good. Activating the booster
// again while it is on lends nothing more, so the count goes to 58 and drops to 35 when the
// booster ends.
TEST_F(SnakeTest, GrowsWithItsUpgradeAndGivesBackExactlyWhatTheBoosterLent) {
    LaunchOnField();
    EXPECT_EQ(Segments(), 30);
    Booster& booster = BoosterManager::Instance().LenghtBoost;
    booster.ActivateBooster();
    Seconds(1);
    EXPECT_EQ(Segments(), 53);

    booster.ActivateBooster();
    Upgrades().SnakeLength->UpgradeFree();
    EXPECT_EQ(Segments(), 58);

    ASSERT_TRUE(Until([&] { return !booster.IsOn(); }, 31));
    Frames(2);
    EXPECT_EQ(Segments(), 35);
    // The segments given back have to leave the world as well as the snake's own list, and the
    // tube keeps one point more than there are segments, for the head.
    EXPECT_EQ(World::FindAll<SnakeBody>().size(), 35u);
    EXPECT_EQ(TheSnake().tube->radii.size(), 36u);
    EXPECT_FLOAT_EQ(TheSnake().HeadScale(), 0.2f + 36 * 0.0125f);
}

TEST_F(SnakeTest, StartsOnTheGroundWhateverItsLengthAndBelly) {
    for (const auto& [length, bones] : {std::pair{0, 0}, {30, 0}, {30, 5}}) {
        StoreUpgrades(0, length, 0);
        Store("SnakeBonesQuantity", bones);
        // Launched at the level itself, because the field helper would set the head's height and
        // hide a wrong start.
        LaunchAtLevel(1);
        EXPECT_NEAR(TheSnake().tube->points.back().y, TheSnake().HeadScale(), 0.01f);
    }
}

TEST_F(SnakeTest, CapacityAndSpeedFollowMultipliersBoostersAndAFullBelly) {
    StoreUpgrades(5, 10, 0);
    LaunchOnField();
    // Runs a frame before reading, so that the movement has taken in whatever was changed just
    // before.
    const auto speed = [&] {
        Frames(1);
        return Movement().speed;
    };
    const float plain = TheSnake().data->SnakeSpeed->GetValue() + 0.3f * 10;
    EXPECT_FLOAT_EQ(speed(), plain);
    RewardManager::Require().capacityReward.Set(1.5f);
    RewardManager::Require().speedReward.Set(2);

    // The reward makes the capacity 15 * 1.5 = 22.5, so 22 bones leave room and the 23rd fills the
    // belly.
    Belly().AddValue(22, 22);
    EXPECT_TRUE(TheSnake().CanEat());
    Belly().AddValue(1, 1);
    EXPECT_TRUE(TheSnake().CapacityFull());
    EXPECT_FLOAT_EQ(speed(), plain * 2 * 1.5f);
    EXPECT_TRUE(World::FindFirst<SnakeCapacityFeedback>()->maxFeedback->IsActive());

    // The factors do not simply multiply. A full belly alone gives 1.5 and the booster on top of
    // it 1.5 * 1.2; once the larger capacity ends the fullness, the booster alone gives 1.5.
    BoosterManager::Instance().SpeedBoost.ActivateBooster();
    EXPECT_FLOAT_EQ(speed(), plain * 2 * 1.5f * 1.2f);
    BoosterManager::Instance().CapacityBoost.ActivateBooster();
    // 15 * 1.5 * 2, so the half in 22.5 is kept until after the doubling.
    EXPECT_EQ(TheSnake().Capacity(), 45);
    EXPECT_FLOAT_EQ(speed(), plain * 2 * 1.5f);
}

TEST_F(SnakeTest, BellySharesOutMoneyAndFillsFromTheTail) {
    LaunchOnField();
    // Ten shared among three bones gives 3 each and drops the remainder. One shared among two
    // still gives 1 each, and no bones at all add nothing, whatever the money.
    Belly().AddValue(3, 10);
    Belly().AddValue(2, 1);
    Belly().AddValue(0, 5);
    EXPECT_EQ(Belly().bones, (std::vector{3, 3, 3, 1, 1}));
    EXPECT_EQ(FilledPoints(), 10);
    EXPECT_EQ(TheSnake().tube->colors.back(), Belly().eatingColor);
    // The tail is the first step of the 0.0125 taper by which the head scale grows, and a filled
    // point is 0.05 thicker.
    EXPECT_FLOAT_EQ(TheSnake().tube->radii.back(), 0.2f + 0.0125f + 0.05f);
    EXPECT_FALSE(HeadLooksFull());

    // Sixteen bones are one more than a full belly, and the colouring stops at the 31 points there
    // are. Two have to go before there is room again, at 14.
    Belly().AddValue(11, 11);
    EXPECT_EQ(FilledPoints(), 31);
    EXPECT_TRUE(HeadLooksFull());
    Belly().RemoveLast();
    Belly().RemoveLast();
    EXPECT_FALSE(HeadLooksFull());
}

TEST_F(SnakeTest, BellyComesBackAfterAKillAndSurvivesAnAbsurdCount) {
    LaunchAtLevel(4);
    // Worth 100 each before the kill. Only the number of bones comes back, and each is then worth
    // 5.
    Belly().AddValue(12, 1200);
    Frames(1);
    KillAndRelaunch();
    EXPECT_EQ(Belly().bones, std::vector(12, 5));
    EXPECT_EQ(FilledPoints(), 24);

    // The exact number does not matter here: the launch has to finish without building a bone for
    // each one claimed.
    for (const int absurd : {-7, std::numeric_limits<int>::max()}) {
        Store("SnakeBonesQuantity", absurd);
        Launch();
        EXPECT_LT(Bones(), 1000);
    }
}

TEST_F(SnakeTest, DeliveredBonesBecomeBillsLastInFirstOut) {
    LaunchAtLevel(1);
    int emptyNotices = 0;
    TheSnake().onSnakeEmpty.Register([&] { ++emptyNotices; });
    const DeliverTrigger& dropOff = *TheLevel().deliver;
    // Hands over one bone at a time, as a visit to the drop-off would.
    const auto deliver = [&] { TheSnake().DeliverBone(dropOff.deliveryPosition, dropOff.moneyMachine); };
    Belly().AddValue(1, 3);
    Belly().AddValue(1, 7);

    deliver();
    ASSERT_TRUE(Until([] { return World::FindFirst<Money>().Get(); }));
    // The bone added last, worth 7, is paid first, and the item that carried it is gone once its
    // bill lies there.
    EXPECT_EQ(World::FindFirst<Money>()->value, 7);
    EXPECT_FALSE(World::FindFirst<Item>());

    // Taking the last bone gives no notice; only a delivery asked of an empty belly does.
    deliver();
    EXPECT_EQ(emptyNotices, 0);
    deliver();
    EXPECT_EQ(emptyNotices, 1);
}

TEST_F(SnakeTest, RingsFollowTheLowestUpgradeAndRideOnTheBody) {
    // The lowest of 3, 1 and 2 gives one ring. Raising the length to 2 makes the lowest 2, and the
    // speed upgrade after it changes nothing.
    StoreUpgrades(3, 1, 2);
    LaunchOnField();
    const ChinSnake& rings = *World::FindFirst<ChinSnake>();
    EXPECT_EQ(rings.chinsList.size(), 1u);
    Upgrades().SnakeLength->UpgradeFree();
    Upgrades().SnakeSpeed->UpgradeFree();
    ASSERT_EQ(rings.chinsList.size(), 2u);

    Steer({0, 1});
    Seconds(0.5f);
    const Vec3 expected = TheSnake().Owner().Position() - kForward * TheSnake().HeadScale();
    EXPECT_LT(Distance(rings.chinsList[1]->Position(), expected), 0.01f);
}

// Each ring lies its own size and a gap further along the tube than the one before, measured round the bends;
// one that the tube is too short for waits at the origin.
TEST_F(SnakeTest, RingsSitAlongTheTubeFromTheHead) {
    StoreUpgrades(4, 4, 4);
    LaunchOnField();
    ChinSnake& rings = *World::FindFirst<ChinSnake>();
    ASSERT_EQ(rings.chinsList.size(), 4u);
    rings.lengthStep = 0.1f;
    rings.incrementalRadius = 0.01f;
    rings.offset = {0, 0.5f, 0};
    TheSnake().Owner().SetLocalScale(1);
    TheSnake().tube->points = {{0, 0, 0}, {0, 0, -1}, {1, 0, -1}, {1, 0, -2.2f}};
    // Called by hand, because a whole frame would let the snake move and lay its own points over
    // these.
    rings.LateStep();

    // Along the tube the rings lie at 0.1, 1.2 and 2.29: each adds the size of the ring before it
    // and the gap of 0.1. The bends are at 1 and 2, so the second ring is 0.2 into the sideways
    // stretch and the third 0.29 into the last one.
    const std::tuple<Vec3, Vec3, float> expected[] = {
        {{0, 0, -0.1f}, -kForward, 1},
        {{0.2f, 0, -1}, kRight, 0.99f},
        {{1, 0, -1.29f}, -kForward, 0.98f},
    };
    for (size_t i = 0; i < std::size(expected); ++i) {
        const auto& [along, facing, size] = expected[i];
        const Object& ring = *rings.chinsList[i];
        EXPECT_LT(Distance(ring.Position(), along + rings.offset * size), 0.001f) << i;
        EXPECT_LT(Distance(ring.Rotation() * kForward, LookAlong(facing) * kForward), 0.001f) << i;
        EXPECT_FLOAT_EQ(ring.LocalScale().x, size) << i;
    }
    // The fourth would sit 3.37 along a tube 3.2 long.
    const Object& beyond = *rings.chinsList[3];
    EXPECT_LT(Distance(beyond.Position(), rings.offset * 0.97f), 0.001f);
    EXPECT_EQ(beyond.Rotation(), kNoRotation);
}

// Turned straight back, the head pushes its body, which crumples and folds back through the head. The skin
// must not kink there, and the rings must not ride the fold out behind the head and bunch there: within the
// head's reach they run from the head down the body, each farther from it than the one before.
TEST_F(SnakeTest, RingsAndSkinStayTidyWhenTheHeadTurnsStraightBack) {
    StoreUpgrades(6, 6, 6);
    LaunchOnField();
    const std::vector<Ref<Object>>& rings = World::FindFirst<ChinSnake>()->chinsList;
    // A crumpled chain zigzags: it turns one way and straight back the other within a few points.
    const auto wiggle = [&] {
        const std::vector<Vec3>& points = TheSnake().tube->points;
        std::vector<float> turns;
        for (size_t i = 1; i + 1 < points.size(); ++i) {
            const Vec3 in = points[i] - points[i - 1], out = points[i + 1] - points[i];
            // Signed, so that left and right turns cancel out in the sum below.
            turns.push_back(Degrees(std::atan2(glm::cross(in, out).y, glm::dot(in, out))));
        }
        float most = 0;
        for (size_t i = 2; i < turns.size(); ++i) {
            const float each = std::abs(turns[i - 2]) + std::abs(turns[i - 1]) + std::abs(turns[i]);
            most = std::max(most, each - std::abs(turns[i - 2] + turns[i - 1] + turns[i]));
        }
        return most;
    };
    // Returns nothing because the fatal assertions need a void function. They only leave this
    // lambda, so the caller has to wrap it to end the test.
    const auto ringsTidy = [&](const std::string& when) {
        const Vec3 head = TheSnake().Owner().Position();
        for (size_t i = 1; i < rings.size(); ++i) {
            const float size = rings[i]->LocalScale().x;
            const float nearer = Distance(rings[i - 1]->Position(), head);
            // Farther out, a ring may rightly come nearer the head again where the body bends.
            if (nearer > 2 * TheSnake().HeadScale()) break;
            ASSERT_GT(Distance(rings[i]->Position(), head), nearer) << when << ' ' << i;
            for (size_t j = 0; j < i; ++j) {
                ASSERT_GT(Distance(rings[i]->Position(), rings[j]->Position()), 0.6f * size)
                    << when << ' ' << i << ' ' << j;
            }
        }
    };

    Steer({0, 1});
    Seconds(1);
    // Straight back, then forward and back again slightly off the line, with the body still folded
    // from the turn before.
    for (const Vec2& back : {Vec2(0, -1), Vec2(0.05f, 1), Vec2(-0.3f, -1)}) {
        Steer(back);
        for (int frame = 0; frame < 45; ++frame) {
            Frames(1);
            ASSERT_NO_FATAL_FAILURE(ringsTidy(fmt::format("back {} frame {}", back.x, frame)));
            ASSERT_LT(wiggle(), 60) << back.x << ' ' << frame;
        }
    }
}

// Going round the machine, the chain cuts inside the head's path, and would run through the box; the tighter
// the circle, the more of the chain lies on the far side of the box from the point before.
TEST_F(SnakeTest, TheBodyWindsRoundTheMoneyMachine) {
    StoreUpgrades(4, 4, 4);
    SkipTutorial();
    LaunchAtLevel(2);
    const Object& machine = World::FindFirst<MoneyMachine>()->Owner();
    const auto body = std::ranges::find(machine.Children(), "Body", &Object::Name);
    ASSERT_NE(body, machine.Children().end());
    const MeshRenderer& box = *(*body)->Get<MeshRenderer>();
    const Bounds bounds = box.mesh->GetBounds();
    for (const float circle : {1.6f, 2.2f}) {
        PutSnakeAt(machine.Position() - kForward * (circle + 0.3f));
        // One frame's travel divided by the radius is the angle turned, so the stick keeps to the
        // tangent of the circle for one and a quarter rounds.
        for (float angle = 0; angle < 2.5f * kPi; angle += Movement().speed * frameSeconds / circle) {
            Steer({std::cos(angle), std::sin(angle)});
            Frames(1);
            const std::vector<Vec3>& points = TheSnake().tube->points;
            // The head slides along the machine's round wall, and its end of the tube lies inside the head.
            for (size_t i = 2; i < points.size(); ++i) {
                // Brings the radius into the box's own units, in which the distance below is
                // measured.
                const float radius = TheSnake().tube->radii[i] / box.Owner().Scale().x;
                for (const float along : {0.0f, 0.25f, 0.5f, 0.75f}) {
                    // Measured in the box's own space, where it is upright.
                    const Vec3 local = box.Owner().ToLocal(Lerp(points[i], points[i - 1], along));
                    // The way from the nearest point of the box. It is zero for a point inside,
                    // which therefore fails however thin the tube is.
                    const Vec3 outside = local - glm::clamp(local, bounds.min, bounds.max);
                    ASSERT_GT(Length(outside), 0.9f * radius)
                        << circle << ' ' << angle << ' ' << i << ' ' << along;
                }
            }
        }
    }
}

TEST_F(SnakeTest, AFeverBitesWithTheHeadPastAFullBellyAndRunsOut) {
    LaunchOnField();
    // Exactly full, so without the fever the bait would be refused.
    Belly().AddValue(15, 15);
    AddBait({0, 0, 3});
    TheSnake().snakeFever->feverMode = SnakeFever::FeverMode::On;
    TheSnake().snakeFever->percentage = 1;
    Steer({0, 1});
    Seconds(1);
    LetGo();
    EXPECT_EQ(Bones(), 16);

    // With the second of steering before it this makes nearly 9.9 seconds, and the next wait
    // passes 10, so the fever has to end in between.
    Seconds(8.8f);
    EXPECT_TRUE(TheSnake().CanEat());
    Seconds(0.3f);
    EXPECT_FALSE(TheSnake().CanEat());
}

}  // namespace

}  // namespace coil
