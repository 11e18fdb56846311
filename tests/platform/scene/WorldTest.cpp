/*
 * Checks the life of objects and scenes: the order of their notices, handles, templates,
 * singletons, parenting, listener lists and quitting. Witness components write what they hear into
 * the fixture's story, while Script components run code that a test hands them. Destroying and
 * unloading take effect in the course of a frame, so the tests run Frames before they look at the
 * result.
 */
#include "platform/scene/SceneSingleton.h"
#include "platform/scene/Template.h"
#include "support/EngineTest.h"

namespace coil {
namespace {

using Story = std::vector<std::string>;

struct Witness : Component {
    // The story is held by reference and must outlive the component.
    Witness(Story& story, std::string name) : story(story), name(std::move(name)) {}

    void Wake() override { Tell("wake"); }
    void Start() override { Tell("start"); }
    void FrameStep() override { Tell("frame"); }
    void OnDestroyed() override { Tell("destroyed"); }
    void Tell(const std::string& what) { story.push_back(name + " " + what); }

    Story& story;
    std::string name;
};

struct Script : Component {
    void Wake() override { onWake.Raise(); }
    void FrameStep() override { onFrame(); }
    void OnDestroyed() override { onDestroyed.Raise(); }
    void OnQuit() override { onQuit.Raise(); }

    CallbackList<> onWake;
    CallbackList<> onDestroyed;
    CallbackList<> onQuit;
    // Does nothing by default, since calling an empty std::function would throw.
    std::function<void()> onFrame = [] {};
};

class WorldTest : public EngineTest {
protected:
    // Empties the story too, so the next expectation covers only what happened since.
    Story TakeStory() { return std::exchange(story, {}); }

    Story story;
};

TEST_F(WorldTest, AHandleToADestroyedObjectIsEmptyAndEqualsNoLaterOne) {
    const Ref<Object> old = Object::Create("Old");
    old->Destroy();
    // Destroy only marks the object; the handle stays good until the frame has run.
    EXPECT_TRUE(old);
    Frames(1);
    const Ref<Object> later = Object::Create("Later");
    EXPECT_FALSE(old);
    EXPECT_NE(old, later);
}

TEST_F(WorldTest, AnEmptyHandleEndsOnlyItsOwnCallback) {
    Object::Create("Careless").Add<Script>().onFrame = [] { SceneSingleton<Witness>::Require(); };
    int frames = 0;
    Object::Create("Careful").Add<Script>().onFrame = [&] { ++frames; };
    Frames(2);
    EXPECT_EQ(frames, 2);
    // One error for each of the two frames: the failing callback is called again in the second,
    // and the other script still counts both.
    EXPECT_EQ(TakeErrors().size(), 2u);
}

TEST_F(WorldTest, ASceneWakesThenAnnouncesItselfThenStarts) {
    World::DefineScene("Level", [this](Scene& scene) {
        Object& root = scene.AddRoot("Root");
        // This script wakes first, yet already finds the witness added last, so the whole scene is
        // built before anything in it wakes.
        root.Add<Script>().onWake.Register(
            [this] { story.push_back("found " + World::FindAll<Witness>().back()->name); });
        root.AddChild("Child").Add<Witness>(story, "child");
        root.Add<Witness>(story, "root");
    });
    Ref<Scene> loaded;
    World::OnSceneLoaded().Register([&](Scene& scene) {
        loaded = scene;
        story.push_back(scene.IsLoaded() ? "loaded" : "not loaded");
    });
    World::LoadScene("Level");
    Frames(1);
    // The child comes before the root because its witness was added first. All wake before the
    // scene is announced, and all start before the first frame step.
    EXPECT_EQ(TakeStory(), (Story{"found root", "child wake", "root wake", "loaded", "child start",
                                  "root start", "child frame", "root frame"}));

    // The listener points loaded at the newest scene, so the first needs a handle of its own.
    const Ref<Scene> first = loaded;
    World::LoadScene("Level");
    Frames(1);
    World::UnloadScene(*first);
    Frames(1);
    EXPECT_FALSE(first);
    EXPECT_TRUE(loaded);
    // Loading adds a scene beside the first; the two witnesses left belong to the second.
    EXPECT_EQ(World::FindAll<Witness>().size(), 2u);
}

TEST_F(WorldTest, ACopyWakesWhenFirstActiveAndStartsOnlyWhileActive) {
    const Template<Witness> recipe(
        "Copy", [this](Object& root) -> Witness& { return root.Add<Witness>(story, "copy"); });
    EXPECT_EQ(recipe->name, "copy");
    // The template's own object is hidden from searches and, as the story below shows, never
    // wakes.
    EXPECT_FALSE(World::FindFirst<Witness>());

    Object& copy = recipe.Copy().Owner();
    copy.SetActive(false);
    Frames(1);
    // Copying wakes at once, but the copy is inactive when the frame comes and so does not start.
    EXPECT_EQ(TakeStory(), Story{"copy wake"});

    copy.SetActive(true);
    Frames(1);
    copy.SetActive(false);
    copy.SetActive(true);
    copy.Destroy();
    Frames(2);
    // The first frame gives start and frame. Switching off and on brings no second start, and the
    // destroyed copy still gets one frame step before its last notice.
    EXPECT_EQ(TakeStory(), (Story{"copy start", "copy frame", "copy frame", "copy destroyed"}));
}

TEST_F(WorldTest, ASingletonKeepsToTheFirstAlsoWhenItIsDeactivated) {
    Script& first = Object::Create("First").Add<Script>();
    EXPECT_EQ(&SceneSingleton<Script>::Require(), &first);
    Object::Create("Second").Add<Script>();
    first.Owner().SetActive(false);
    EXPECT_EQ(&SceneSingleton<Script>::Require(), &first);
}

TEST_F(WorldTest, ReparentingKeepsThePoseAndDetachingKeepsTheScene) {
    Ref<Scene> level;
    World::DefineScene("Level", [&](Scene& scene) {
        level = scene;
        Object& root = scene.AddRoot("Root");
        root.SetPose({{5, 0, 0}, TurnAboutY(90)});
        root.SetLocalScale(2);
        root.Add<Script>();
    });
    World::LoadScene("Level");
    Frames(1);
    Object& root = World::FindFirst<Script>()->Owner();
    const Ref<Object> visitor = Object::Create("Visitor");
    visitor->SetPosition({9, 0, 0});

    visitor->SetParent(root);
    // The visitor is 4 along x from the root. Undoing the quarter turn makes that 4 along z, and
    // undoing the scale of 2 leaves {0, 0, 2}.
    EXPECT_LT(Distance(visitor->LocalPosition(), {0, 0, 2}), 1e-5f);
    EXPECT_LT(Distance(visitor->Forward(), kForward), 1e-5f);
    EXPECT_EQ(visitor->Scale(), Vec3(1));

    visitor->Detach();
    World::UnloadScene(*level);
    Frames(1);
    // Detached, the visitor still belongs to the level it joined through its parent, and goes with
    // it.
    EXPECT_FALSE(visitor);
}

TEST_F(WorldTest, AListenerListMayChangeWhileItIsRaised) {
    Witness& leaving = Object::Create("Leaving").Add<Witness>(story, "leaving");
    Witness& dying = Object::Create("Dying").Add<Witness>(story, "dying");
    CallbackList<std::string> list;
    list.Register([&](std::string) {
        list.Unregister(&leaving, &Witness::Tell);
        list.Register([&](std::string what) { story.push_back("late " + what); });
    });
    list.Register(&leaving, &Witness::Tell);
    list.Register(&dying, &Witness::Tell);
    TakeStory();
    list.Raise("one");
    // The first listener takes out one that was still to come, which is then skipped, and adds one
    // that has to wait for the next raise.
    EXPECT_EQ(TakeStory(), Story{"dying one"});

    dying.Owner().Destroy();
    Frames(1);
    TakeStory();
    list.Raise("two");
    // The destroyed witness is passed over. This raise adds a second late listener, but only the
    // one from the first raise is heard.
    EXPECT_EQ(TakeStory(), Story{"late two"});
}

TEST_F(WorldTest, WhatALastNoticeUnloadsOrMakesInALeavingSceneGoesToo) {
    std::vector<Ref<Scene>> levels;
    World::DefineScene("Level", [&](Scene& scene) {
        scene.AddRoot("Root").Add<Script>();
        levels.emplace_back(scene);
    });
    World::LoadScene("Level");
    World::LoadScene("Level");
    Frames(1);
    Script& dying = Object::Create("Dying").Add<Script>();
    Ref<Object> made;
    dying.onDestroyed.Register([&] {
        // The active scene is already leaving at this point, and the new object goes into it.
        made = Object::Create("Made");
        World::UnloadScene(*levels[1]);
    });
    World::SetActiveScene(*levels[0]);
    World::UnloadScene(World::ActiveScene());
    dying.Owner().Destroy();
    Frames(1);
    EXPECT_FALSE(made);
    // No script is left, so the level unloaded from within the notice went in the same frame.
    EXPECT_FALSE(World::FindFirst<Script>());
}

TEST_F(WorldTest, AGameThatEndsBeforeItsFirstFrameHearsNothingOfIt) {
    Object::Create("Saver").Add<Script>().onQuit.Register([&] { story.push_back("quit"); });
    engine->Quit();
    // No frame has run yet, so the component is not told; the same engine quits again below, after
    // one frame.
    EXPECT_EQ(story, Story{});
    Frames(1);
    engine->Quit();
    EXPECT_EQ(story, Story{"quit"});
}

}  // namespace
}  // namespace coil
