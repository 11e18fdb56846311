/*
 * Exercises the shared helpers: manager lookup, object pools, haptics, rising sound pitch, time
 * scale, and storage of arrays and maps. Haptics and audio go to one recorder that the fixture
 * hands to the engine, so a test calls a manager and then reads what reached the device. Frames
 * and Seconds move the engine on, and what depends on time is checked after such a step.
 */
#include "foundation/BrenmarPool.h"
#include "foundation/JsonArrays.h"
#include "foundation/PairListDictionary.h"
#include "foundation/PoolManager.h"
#include "foundation/SoundManager.h"
#include "foundation/TimeManager.h"
#include "foundation/VibrationManager.h"
#include "support/EngineTest.h"

namespace coil {
namespace {

struct Recorder : Haptics, Audio {
    void Play(Haptic) override { ++haptics; }
    Voice Play(std::string_view, Vec3) override { return 1; }
    void SetPitch(Voice, float pitch) override { pitches.push_back(pitch); }

    int haptics = 0;
    std::vector<float> pitches;
};

class FoundationTest : public EngineTest {
protected:
    EngineSetup MakeSetup() override {
        EngineSetup setup;
        setup.services.haptics = recorder;
        setup.services.audio = recorder;
        return setup;
    }

    static Template<BrenmarPooledPrefab> Pooled(std::string name, std::string id, int copies) {
        // The lambda is kept in the returned template and outlives this call, so it captures the
        // arguments by value.
        return {name, [=](Object& root) -> BrenmarPooledPrefab& {
                    BrenmarPooledPrefab& pooled = root.Add<BrenmarPooledPrefab>();
                    pooled.ID = id;
                    pooled.initValue = copies;
                    return pooled;
                }};
    }

    static PoolManager& Pools(PoolData data) {
        World::LoadMainScene([&](Scene& scene) {
            scene.AddRoot("Pools").Add<PoolManager>().data = std::make_shared<PoolData>(data);
        });
        return PoolManager::Require();
    }

    std::shared_ptr<Recorder> recorder = std::make_shared<Recorder>();
};

TEST_F(FoundationTest, AManagerIsTheLastToWakeOrElseIsMadeOnTheSpot) {
    const Ref<VibrationManager> made = VibrationManager::Instance();
    EXPECT_EQ(made->Owner().Name(), "VibrationManager");
    VibrationManager& later = Object::Create("Later").Add<VibrationManager>();
    later.Owner().SetActive(false);
    EXPECT_EQ(&VibrationManager::Instance(), &later);
    // With the newer manager gone the first one serves again.
    later.Owner().Destroy();
    Frames(1);
    EXPECT_EQ(made.Get(), &VibrationManager::Instance());
}

TEST_F(FoundationTest, APoolHandsOutItsFirstFreeCopyDoublesAndTakesAllBack) {
    const auto bill = Pooled("Bill", "bill", 2);
    PoolManager& pools = Pools({{bill}});
    const auto take = [&] { return Ref(pools.CreateObjectFromPool(*bill, {1, 2, 3}, kNoRotation, Vec3(2))); };
    // The pool starts with two copies, so the third take finds none free and the pool doubles from
    // 2 to 4.
    const Ref<BrenmarPooledPrefab> copies[] = {take(), take(), take()};
    EXPECT_EQ(pools.poolDictionary["bill"]->pooledObjects.size(), 4u);
    EXPECT_EQ(logLines, std::vector<std::string>{"INCREASING POOL OF Bill"});

    pools.DisableObjectFromPool(*copies[2]);
    pools.DisableObjectFromPool(*copies[0]);
    // Copy 2 came back first, yet copy 0 is handed out: the search goes by place in the pool, not
    // by order of return.
    EXPECT_EQ(take(), copies[0]);

    Object& level = Object::Create("Level");
    copies[1]->Owner().SetParent(level);
    // Must come before the level is destroyed, or the copy parented to it would go too.
    pools.ClearPool();
    level.Destroy();
    Frames(1);
    for (const auto& copy : copies) EXPECT_FALSE(copy->Owner().IsActive());
}

TEST_F(FoundationTest, ABadPoolIsAnErrorThatNamesItsTemplate) {
    // Second repeats the ID of First, Empty has no copies, and Stray is in no pool; the errors are
    // expected in that order.
    PoolManager& pools =
        Pools({{Pooled("First", "same", 1), Pooled("Second", "same", 1), Pooled("Empty", "empty", 0)}});
    Guarded([&] { pools.DisableObjectFromPool(*Pooled("Stray", "stray", 1)); });
    const std::vector<std::string> logged = TakeErrors();
    ASSERT_EQ(logged.size(), 3u);
    for (size_t i = 0; const char* name : {"Second", "Empty", "Stray"}) {
        EXPECT_NE(logged[i++].find(name), std::string::npos);
    }
}

TEST_F(FoundationTest, ALightHapticWithinTheCooldownIsDropped) {
    frameSeconds = 0.03f;
    // The calls fall 0.03 seconds apart: the second is dropped and the third, at 0.06, plays
    // again.
    for (int call = 0; call < 3; ++call, Frames(1)) VibrationManager::Instance().SmallVibration();
    EXPECT_EQ(recorder->haptics, 2);
}

TEST_F(FoundationTest, ARunOfSoundsRisesToItsCapAndDropsBackAfterAPause) {
    for (const float pause : {0.1f, 0.1f, 0.1f, 0.6f, 0.0f}) {
        // The pitch goes 1.25, 1.75, then 2.25 cut to the cap of 2. The 0.6 second pause outlasts
        // the 0.5 allowed, and the run drops to 1, not to 1.25.
        SoundManager::Instance().PlayAudioWithPitch("pop", 1.25f, 0.5f, 2, 0.5f);
        Seconds(pause);
    }
    EXPECT_EQ(recorder->pitches, (std::vector<float>{1.25f, 1.75f, 2, 2, 1}));
}

TEST_F(FoundationTest, AHitStopReplacesASlowMotionAndBothEndAtNormalSpeed) {
    TimeManager& time = Object::Create("Time").Add<TimeManager>();
    time.StartSlowMotionWithCurve(1, 0.2f);
    Seconds(0.5f);
    EXPECT_GT(Time::Scale(), 0.25f);
    time.SmallStop(0.1f, 0.1f);
    Seconds(0.9f);
    EXPECT_FLOAT_EQ(Time::FixedStep(), 0.002f);
    Seconds(0.2f);
    EXPECT_EQ(Time::Scale(), 1);

    time.StartSlowMotionWithCurve(1, 0.2f);
    // The fixed step has to return to its default along with the scale, or physics would keep the
    // slow step.
    Seconds(3);
    EXPECT_EQ(Time::FixedStep(), Time::kDefaultFixedStep);
}

TEST_F(FoundationTest, ArraysAndMapsSurviveStorage) {
    EXPECT_EQ(JsonArrays::ToJson<int>({1, 2}), R"({"Items":[1,2]})");
    EXPECT_EQ(JsonArrays::FromJson<int>(JsonArrays::ToJson<int>({1, 2}, true)), (std::vector{1, 2}));

    StringIntDictionary map;
    // The second a overwrites the first and c has no value to pair with, so a=3 and b=2 are what
    // is saved.
    map.keyData = {"a", "b", "a", "c"};
    map.valueData = {1, 2, 3};
    map.AfterLoading();
    map.BeforeSaving();
    EXPECT_EQ(map.valueData, (std::vector{3, 2}));
}

}  // namespace
}  // namespace coil
