#include "levels/CameraFollow.h"
#include "levels/CameraShake.h"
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

}  // namespace

}  // namespace coil
