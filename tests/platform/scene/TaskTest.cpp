/*
 * Checks how tasks, routines and delayed calls react to stopped time, deactivation, destruction
 * and errors. SetUp starts one of each on a single waiter, due after one second, and each adds one
 * to its own shared counter when it is done. The tests then change the clock or the owner, let
 * time pass and compare the counters.
 */
#include "platform/scene/Task.h"
#include "support/EngineTest.h"

namespace coil {
namespace {

struct Waiter : Component {
    Task Real(std::shared_ptr<int> done) {
        co_await RealSeconds(1);
        ++*done;
    }
    Routine Timed(std::shared_ptr<int> done) {
        co_await GameSeconds(1);
        ++*done;
    }
    Task CountFrames() {
        for (;; ++frames) co_await NextFrame();
    }
    Task Fail() {
        co_await NextFrame();
        throw Error("Broken");
    }
    void FrameStep() override {
        // The exchange clears the flag, so one request starts one loop, from inside a frame step.
        if (std::exchange(countsFromNextStep, false)) CountFrames();
    }

    int frames = 0;
    bool countsFromNextStep = false;
};

class TaskTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        waiter = Object::Create("Waiter").Add<Waiter>();
        waiter->Real(task);
        waiter->Timed(routine);
        waiter->CallAfter(1, [done = call] { ++*done; });
    }
    // In the order task, routine, call: {1, 0, 1} means that only the routine did not finish.
    std::array<int, 3> Done() const { return {*task, *routine, *call}; }

    Ref<Waiter> waiter;
    std::shared_ptr<int> task = std::make_shared<int>();
    std::shared_ptr<int> routine = std::make_shared<int>();
    std::shared_ptr<int> call = std::make_shared<int>();
};

TEST_F(TaskTest, OnlyTasksGoOnWhileTimeStandsStill) {
    Time::SetScale(0);
    Time::SetFixedStep(0);
    Seconds(1);
    EXPECT_EQ(Done(), (std::array{1, 0, 0}));
    Time::SetScale(1);
    Seconds(1);
    EXPECT_EQ(Done(), (std::array{1, 1, 1}));
}

TEST_F(TaskTest, OnlyRoutinesStopOnDeactivation) {
    waiter->Owner().SetActive(false);
    waiter->Owner().SetActive(true);
    Seconds(2);
    EXPECT_EQ(Done(), (std::array{1, 0, 1}));
}

TEST_F(TaskTest, AllEndWithTheirObjectAndLetGoOfWhatTheyHold) {
    waiter->Owner().Destroy();
    Seconds(2);
    EXPECT_EQ(Done(), (std::array{0, 0, 0}));
    // The fixture holds one reference to each counter, so a sum of 3 shows that the coroutines and
    // the callback gave up their copies.
    EXPECT_EQ(task.use_count() + routine.use_count() + call.use_count(), 3);
}

TEST_F(TaskTest, AWaitBegunInAFrameStepGoesOnInTheNextFrame) {
    waiter->countsFromNextStep = true;
    Frames(3);
    // Begun in frame 1, the loop counts in frames 2 and 3; going on within the same frame would
    // give 3.
    EXPECT_EQ(waiter->frames, 2);
    waiter->StopTasks();
    Frames(3);
    EXPECT_EQ(waiter->frames, 2);
}

TEST_F(TaskTest, AFailureIsLoggedAndARepeatedCallKeepsItsBeat) {
    int beats = 0;
    waiter->Fail();
    waiter->CallEvery(0.5f, 0.11f, [&] { ++beats; });
    Seconds(11.55f);
    // Beats are due at 0.5 + n * 0.11 seconds: n = 100 gives 11.5 and n = 101 gives 11.61, so n
    // runs from 0 to 100.
    EXPECT_EQ(beats, 101);
    EXPECT_EQ(TakeErrors(), std::vector<std::string>{"Broken"});
}

}  // namespace
}  // namespace coil
