/*
 * Maintains the object tree: creating children, attaching components, moving subtrees and working
 * out which objects are active. An object is listed in exactly one place, its parent's children or
 * its scene's roots, and Siblings finds that list from the current parent and scene. Changes of
 * activity are collected down the tree here, while the world carries them out and also handles
 * destruction.
 */
#include "platform/scene/Object.h"

#include "platform/core/Error.h"
#include "platform/scene/World.h"

namespace coil {

Object::Object(std::string name, Scene& scene, Object* parent)
    : parent(parent), scene(&scene), name(std::move(name)) {
    if (parent) layer = parent->layer;
    Siblings().push_back(this);
}

Object& Object::Create(std::string name) {
    return World::ActiveScene().AddRoot(std::move(name));
}

Object& Object::AddChild(std::string childName, Vec3 localPosition) {
    Object& child = *new Object(std::move(childName), *scene, this);
    child.local.position = localPosition;
    // Copied directly, without notices, because the new child has no components yet that could
    // need them.
    child.activeInScene = activeInScene;
    return child;
}

void Object::Destroy() {
    DestroyAfter(0);
}

void Object::DestroyAfter(float seconds) {
    World::Instance().Condemn(*this, seconds);
}

void Object::SetLayer(Layer value) {
    Visit(Search::WithInactive, [value](Object& object) { object.layer = value; });
}

void Object::SetActive(bool value) {
    if (active == value) return;
    active = value;
    UpdateActivity();
}

void Object::Attach(std::unique_ptr<Component> owned, std::uint16_t hooks, int stepOrder) {
    Component& component = *components.emplace_back(std::move(owned));
    component.owner = this;
    component.hooks = hooks;
    component.stepOrder = stepOrder;
    World::Instance().Index(component);
    // Waking comes first, since a component that is not awake cannot run. On an inactive object
    // neither call has an effect, and both wait until it is activated.
    component.WakeOnce();
    component.UpdateRunning();
}

std::vector<Object*>& Object::Siblings() {
    return parent ? parent->children : scene->roots;
}

void Object::SetParent(Object& newParent) {
    // The walk begins at the new parent itself, so it catches both an object put into itself and
    // one put into its own descendant.
    for (const Object* above = &newParent; above; above = above->parent) {
        if (above == this) throw Error("{} cannot be put inside itself", name);
    }
    Move(*newParent.scene, &newParent);
}

void Object::Detach() {
    Move(*scene, nullptr);
}

void Object::KeepAcrossScenes() {
    Move(World::MainScene(), nullptr);
}

void Object::Move(Scene& newScene, Object* newParent) {
    if (scene == &newScene && parent == newParent) return;
    if (demolished || (newParent && newParent->demolished)) return;
    // Read before the links change, because the world place depends on the parent.
    const WorldPlace before = Placed();
    // Must happen while parent and scene are still the old ones, as they decide which list is
    // searched. The push below needs the new ones for the same reason.
    std::erase(Siblings(), this);
    parent = newParent;
    if (scene != &newScene) Visit(Search::WithInactive, [&](Object& object) { object.scene = &newScene; });
    Siblings().push_back(this);

    const Vec3 parentScale = parent ? parent->Scale() : Vec3(1);
    for (int axis = 0; axis < 3; ++axis) {
        // Divides out the new parent's scale to keep the world scale: 6 under a parent of 2
        // becomes 3 locally. An axis where the parent's scale is 0 cannot be divided, and keeps
        // its old local value.
        if (parentScale[axis] != 0) localScale[axis] = before.scale[axis] / parentScale[axis];
    }
    SetPose(before.pose);
    UpdateActivity();
}

// Lists the affected components, parents before children, without calling their notices, so the
// tree does not change during the walk. It stops at an object whose state stays the same, since
// those below depend on it only through that state.
void Object::CollectActivityChanges(std::vector<Component*>& changed) {
    const bool shouldBe =
        active && !unfinished && !demolished && (parent ? parent->activeInScene : scene->live);
    if (activeInScene == shouldBe) return;
    activeInScene = shouldBe;
    for (const auto& component : components) {
        // Routines end with deactivation, while waiting tasks are left alone.
        if (!activeInScene) component->StopRoutines();
        changed.push_back(component.get());
    }
    for (Object* child : children) child->CollectActivityChanges(changed);
}

void Object::UpdateActivity() {
    Object* const self = this;
    World::Instance().UpdateActivity({&self, 1});
}

}  // namespace coil
