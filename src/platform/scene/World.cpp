/*
 * Owns the scenes and takes their objects through waking, starting, stepping and destruction.
 * Opening a scene hands its roots to `UpdateActivity`, which gathers the components that change
 * and wakes them by serial. Requests to load, unload or destroy are queued and carried out in
 * their own phase of the frame. Destruction has two stages: `Demolish` gives the last notices and
 * moves a tree to the rubble, then `FreeRubble` takes its components out of the step lists and the
 * type index before deleting the objects.
 */
#include "platform/scene/World.h"

#include <algorithm>
#include <utility>

#include "platform/core/Time.h"

namespace coil {

World::World() {
    Scene& main = *scenes.emplace_back(std::make_unique<Scene>("Main"));
    main.live = main.loaded = true;
}

World::~World() {
    // Done here because freeing objects edits the step lists and the type index, which are
    // destroyed after this body.
    Clear();
}

Scene& World::ActiveScene() {
    const Ref<Scene> active = Instance().activeScene;
    return active ? *active : MainScene();
}

void World::LoadMainScene(const Scene::Builder& build) {
    Instance().Open(MainScene(), build);
}

void World::DefineScene(std::string name, Scene::Builder build) {
    Instance().builders[std::move(name)] = std::move(build);
}

void World::LoadScene(const std::string& name) {
    // Checked now, so the caller gets the error and the later lookup by name finds a builder.
    if (!Instance().builders.contains(name)) throw Error("There is no scene called {}", name);
    Instance().requestedScenes.push_back(name);
}

void World::UnloadScene(Scene& scene) {
    if (&scene == &MainScene()) throw Error("The main scene cannot be unloaded");
    Instance().leavingScenes.emplace_back(scene);
}

void World::LoadRequestedScenes() {
    // The queue is emptied first, so a scene requested while these load waits for the next call.
    for (const std::string& name : std::exchange(requestedScenes, {})) {
        Guarded([&] {
            Scene& scene = *scenes.emplace_back(std::make_unique<Scene>(name));
            Open(scene, builders.at(name));
            onSceneLoaded.Raise(scene);
        });
    }
}

void World::Open(Scene& scene, const Scene::Builder& build) {
    // Roots added while the scene is not live start inactive, so the whole scene can wake
    // together. `loaded` is set last, and is still false in the wake steps.
    scene.live = scene.loaded = false;
    build(scene);
    scene.live = true;
    UpdateActivity(scene.roots);
    scene.loaded = true;
}

Object& World::BeginCopy(std::string name, Ref<Object> parent) {
    Object& root = parent ? parent->AddChild(std::move(name)) : Object::Create(std::move(name));
    // Holds the copy back while its parts are built and placed, until `FinishCopy` updates its
    // activity.
    root.unfinished = true;
    root.activeInScene = false;
    return root;
}

void World::FinishCopy(Object& root) {
    root.unfinished = false;
    root.UpdateActivity();
}

// All flags are set before any component hears of it, so a wake step finds objects that wake after it.
void World::UpdateActivity(std::span<Object* const> trees) {
    // `changing` serves as a stack. If an outer call holds 3 entries, a nested one starts at 3 and
    // cuts back to 3 when done. The loop goes by index because nested growth may move the storage.
    const size_t first = changing.size();
    for (Object* tree : trees) tree->CollectActivityChanges(changing);
    const size_t end = changing.size();
    std::ranges::sort(changing.begin() + first, changing.end(), {}, &Component::serial);
    for (size_t i = first; i < end; ++i) {
        changing[i]->WakeOnce();
        changing[i]->UpdateRunning();
    }
    changing.resize(first);
}

void World::Index(Component& component) {
    // Serials only grow and each list is appended to, so the lists stay sorted by serial, which
    // `First` and `FreeRubble` rely on. The component must be fully constructed, or `typeid` would
    // give a base type.
    component.serial = nextSerial++;
    byType[typeid(component)].push_back(&component);
}

void World::Enlist(Component& component) {
    if (component.Hears(Component::kPhysicsStep)) physicsSteps.Add(component);
    if (component.Hears(Component::kFrameStep)) frameSteps.Add(component);
    if (component.Hears(Component::kLateStep)) lateSteps.Add(component);
}

Component* World::First(TypeTest test) const {
    Component* first = nullptr;
    for (const auto& [type, members] : byType) {
        // A list holds one exact type, so testing its front member settles it for the rest.
        if (members.empty() || !test(members.front())) continue;
        const auto found = std::ranges::find_if(members, &Object::activeInScene, &Component::owner);
        // Each list offers its oldest active member and the lowest serial wins: of 7 and 3, it is
        // 3.
        if (found != members.end() && (!first || (*found)->serial < first->serial)) first = *found;
    }
    return first;
}

std::vector<Component*> World::All(TypeTest test) const {
    std::vector<Component*> found;
    for (const auto& [type, members] : byType) {
        if (members.empty() || !test(members.front())) continue;
        std::ranges::copy_if(members, std::back_inserter(found), &Object::activeInScene, &Component::owner);
    }
    std::ranges::sort(found, {}, &Component::serial);
    return found;
}

void World::RunStarts() {
    // A `Start` may queue more components, so this repeats until none are left. They gather in the
    // other list, which leaves the walked one undisturbed.
    while (!unstarted.empty()) {
        starting.swap(unstarted);
        // Must come before the sort, which reads a serial through each reference.
        std::erase_if(starting, [](Ref<Component> component) { return !component; });
        std::ranges::sort(starting, {}, [](Ref<Component> component) { return component->serial; });
        for (const Ref<Component> component : starting) {
            if (!component->running || component->started) continue;
            // Set before the call, so a `Start` that throws is not tried again and a duplicate
            // entry is skipped.
            component->started = true;
            Guarded([&] { component->Start(); });
        }
        starting.clear();
    }
}

void World::RunPhysicsSteps() {
    RunStarts();
    physicsSteps.Run();
}

void World::RunFrameSteps() {
    RunStarts();
    frameSteps.Run();
}

void World::RunLateSteps() {
    RunStarts();
    lateSteps.Run();
}

void World::Broadcast(const std::function<void(Component&)>& notice) {
    // `All` returns a list of its own, so a notice may add components during the walk.
    for (Component* component : All(IsA<Component>)) {
        if (component->running) Guarded([&] { notice(*component); });
    }
}

void World::Condemn(Object& object, float seconds) {
    condemned.push_back({object, Time::Now() + seconds});
}

// A last notice may condemn more, so both lists are walked by index.
void World::DemolishDue() {
    for (size_t i = 0; i < leavingScenes.size(); ++i) {
        const Ref<Scene> scene = leavingScenes[i];
        if (!scene) continue;
        // Cleared first, so a root that a last notice adds here starts inactive.
        scene->live = scene->loaded = false;
        while (!scene->roots.empty()) Demolish(*scene->roots.front());
    }
    for (size_t i = 0; i < condemned.size(); ++i) {
        // Copied, because a notice may grow the list and move its entries.
        const Sentence sentence = condemned[i];
        if (sentence.object && sentence.time <= Time::Now()) Demolish(*sentence.object);
    }
}

void World::DestroyCondemned() {
    // A last notice may also unload a scene, or make an object in one that has just been emptied.
    const auto isOccupied = [](Ref<Scene> scene) { return scene && !scene->roots.empty(); };
    do {
        DemolishDue();
    } while (std::ranges::any_of(leavingScenes, isOccupied));
    FreeRubble();
    // Run after the freeing, when references to freed objects are empty. Sentences not yet due
    // stay.
    std::erase_if(condemned, [](const Sentence& sentence) { return !sentence.object; });
    for (const Ref<Scene> leaving : leavingScenes) {
        std::erase_if(scenes, [&](const auto& scene) { return scene.get() == leaving.Get(); });
    }
    leavingScenes.clear();
}

void World::Clear() {
    // Goes from the newest scene to the oldest, so the main scene is emptied last.
    for (size_t i = scenes.size(); i-- > 0;) {
        scenes[i]->live = false;
        while (!scenes[i]->roots.empty()) Demolish(*scenes[i]->roots.back());
    }
    while (!prototypes.roots.empty()) Demolish(*prototypes.roots.back());
    FreeRubble();
}

// Gives a tree its last notices and takes it out of its scene.
void World::Demolish(Object& root) {
    // An object may be condemned twice, or go earlier as part of a larger tree.
    if (root.demolished) return;
    root.demolished = true;
    root.UpdateActivity();

    const size_t first = rubble.size();
    root.Visit(Search::WithInactive, [this](Object& object) {
        object.demolished = true;
        rubble.push_back(&object);
    });
    std::erase(root.Siblings(), &root);
    for (size_t i = first; i < rubble.size(); ++i) {
        // By index, because a notice may add a component.
        for (size_t k = 0; k < rubble[i]->components.size(); ++k) {
            Component& component = *rubble[i]->components[k];
            // `RemoveDoomed` goes by this mark, so it is also set on components that never woke
            // and get no notice.
            component.doomed = true;
            if (component.awake) Guarded([&] { component.OnDestroyed(); });
        }
    }
}

void World::FreeRubble() {
    if (rubble.empty()) return;
    for (StepList* list : {&physicsSteps, &frameSteps, &lateSteps}) list->RemoveDoomed();
    for (const Object* object : rubble) {
        for (const auto& component : object->components) {
            std::vector<Component*>& members = byType[typeid(*component)];
            // Serials are unique, so the binary search lands on this very component.
            members.erase(std::ranges::lower_bound(members, component->serial, {}, &Component::serial));
        }
    }
    for (const Object* object : rubble) delete object;
    rubble.clear();
}

}  // namespace coil
