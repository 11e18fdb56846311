#pragma once

#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "platform/core/CallbackList.h"
#include "platform/core/Current.h"
#include "platform/scene/Object.h"
#include "platform/scene/Scene.h"
#include "platform/scene/StepList.h"

namespace coil {

// Every scene and object of the running game.
class World : public Current<World> {
public:
    World();
    ~World();

    // The main scene is there from the start, empty, and is never unloaded.
    static Scene& MainScene() { return *Instance().scenes.front(); }
    // Where new objects without a parent go.
    static Scene& ActiveScene();
    static void SetActiveScene(Scene& scene) { Instance().activeScene = scene; }

    // Builds and wakes the main scene. It raises no notice.
    static void LoadMainScene(const Scene::Builder& build);
    static void DefineScene(std::string name, Scene::Builder build);
    // Adds a copy of a defined scene during the next frame: it is built, its objects wake, the
    // scene-loaded notice is raised, and its objects start.
    static void LoadScene(const std::string& name);
    // At the end of this frame.
    static void UnloadScene(Scene& scene);
    static CallbackList<Scene&>& OnSceneLoaded() { return Instance().onSceneLoaded; }

    // Components of active objects, awake or not, in the order in which they were added.
    template <class T>
    static Ref<T> FindFirst() {
        return static_cast<T*>(Instance().First(IsA<T>));
    }
    template <class T>
    static std::vector<Ref<T>> FindAll() {
        std::vector<Ref<T>> found;
        for (Component* component : Instance().All(IsA<T>)) found.emplace_back(static_cast<T*>(component));
        return found;
    }

    // The phases of a frame, in order. The engine calls them.
    void LoadRequestedScenes();
    void RunStarts();
    void RunPhysicsSteps();
    void RunFrameSteps();
    void RunLateSteps();
    void DestroyCondemned();
    // Gives a notice to every running component.
    void Broadcast(const std::function<void(Component&)>& notice);
    // Destroys every object now, while the other subsystems are still there.
    void Clear();

    // For `Template`: an object that stays asleep until it is finished, and one that never wakes.
    static Object& BeginCopy(std::string name, Ref<Object> parent);
    static void FinishCopy(Object& root);
    static Object& AddPrototype(std::string name) { return Instance().prototypes.AddRoot(std::move(name)); }

private:
    friend class Component;
    friend class Object;

    using TypeTest = bool (*)(const Component*);
    template <class T>
    static bool IsA(const Component* component) {
        return dynamic_cast<const T*>(component) != nullptr;
    }

    struct Sentence {
        Ref<Object> object;
        double time;
    };

    Component* First(TypeTest test) const;
    std::vector<Component*> All(TypeTest test) const;
    void Index(Component& component);
    void Enlist(Component& component);
    void QueueStart(Component& component) { unstarted.emplace_back(component); }
    void UpdateActivity(std::span<Object* const> trees);
    void Open(Scene& scene, const Scene::Builder& build);
    void Condemn(Object& object, float seconds);
    void DemolishDue();
    void Demolish(Object& root);
    void FreeRubble();

    std::vector<std::unique_ptr<Scene>> scenes;
    Scene prototypes{"Prototypes"};
    Ref<Scene> activeScene;
    std::map<std::string, Scene::Builder, std::less<>> builders;
    std::vector<std::string> requestedScenes;
    std::vector<Ref<Scene>> leavingScenes;
    CallbackList<Scene&> onSceneLoaded;

    std::uint64_t nextSerial = 0;
    // Every component by its exact type, oldest first.
    std::map<std::type_index, std::vector<Component*>> byType;
    std::vector<Ref<Component>> unstarted;
    std::vector<Ref<Component>> starting;
    // Components whose activity is changing. Nested changes stack up behind the outer ones.
    std::vector<Component*> changing;
    StepList physicsSteps{&Component::PhysicsStep};
    StepList frameSteps{&Component::FrameStep};
    StepList lateSteps{&Component::LateStep};

    std::vector<Sentence> condemned;
    // Objects that have had their last notice and are about to be freed.
    std::vector<Object*> rubble;
};

}  // namespace coil
