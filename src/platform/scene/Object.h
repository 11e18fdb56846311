#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/Tag.h"

namespace coil {

class Scene;

enum class Search { ActiveOnly, WithInactive };

// A node of a scene: a place in space, children, and the components that make it something.
class Object final : public Tracked {
public:
    // A new root object of the active scene.
    static Object& Create(std::string name);
    // A new object at a place inside this one, on the same layer.
    Object& AddChild(std::string name, Vec3 localPosition = {});
    // Both take effect at the end of a frame, and take the children along.
    void Destroy();
    void DestroyAfter(float seconds);

    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }
    bool HasTag(Tag value) const { return tag == value; }
    void SetTag(Tag value) { tag = value; }
    Layer GetLayer() const { return layer; }
    // Of this object and all below it. Set it before the object's colliders wake.
    void SetLayer(Layer value);

    // The object's own switch.
    bool IsActive() const { return active; }
    // Its switch and those of all its parents are on, in a loaded scene.
    bool IsActiveInScene() const { return activeInScene; }
    void SetActive(bool value);

    // On an active object the component wakes before this returns.
    template <class T, class... Args>
    T& Add(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *component;
        Attach(std::move(component), HooksOf<T>(), T::kStepOrder);
        return added;
    }

    std::span<const std::unique_ptr<Component>> Components() const { return components; }

    template <class T>
    Ref<T> Get() const {
        for (const auto& component : components) {
            if (T* match = dynamic_cast<T*>(component.get())) return match;
        }
        return {};
    }

    // These three begin with the object itself, and go depth first.
    template <class T>
    Ref<T> GetInParents() const {
        const Ref<T> own = Get<T>();
        return own || !parent ? own : parent->GetInParents<T>();
    }
    template <class T>
    Ref<T> GetInChildren(Search search = Search::ActiveOnly) const {
        Ref<T> found = Get<T>();
        for (size_t i = 0; !found && i < children.size(); ++i) {
            if (children[i]->IsIn(search)) found = children[i]->GetInChildren<T>(search);
        }
        return found;
    }
    template <class T>
    std::vector<Ref<T>> AllInChildren(Search search = Search::ActiveOnly) {
        std::vector<Ref<T>> found;
        Visit(search, [&found](Object& object) {
            for (const auto& component : object.components) {
                if (T* match = dynamic_cast<T*>(component.get())) found.emplace_back(match);
            }
        });
        return found;
    }
    // The visitor must not change the tree.
    template <class Visitor>
    void Visit(Search search, Visitor&& visitor) {
        visitor(*this);
        for (Object* child : children) {
            if (child->IsIn(search)) child->Visit(search, visitor);
        }
    }

    Ref<Object> Parent() const { return parent; }
    Object& Root() { return parent ? parent->Root() : *this; }
    std::span<Object* const> Children() const { return children; }
    // Keeps the world pose and scale, and moves the object to its parent's scene as the last child.
    void SetParent(Object& newParent);
    // Makes it a root object of the scene that it is in.
    void Detach();
    // Makes it a root object of the main scene, which is never unloaded.
    void KeepAcrossScenes();

    Vec3 LocalPosition() const { return local.position; }
    Quat LocalRotation() const { return local.rotation; }
    Vec3 LocalScale() const { return localScale; }
    void SetLocalPosition(Vec3 value);
    void SetLocalRotation(Quat value);
    void SetLocalScale(Vec3 value);
    void SetLocalScale(float value) { SetLocalScale(Vec3(value)); }

    Vec3 Position() const { return Placed().pose.position; }
    Quat Rotation() const { return Placed().pose.rotation; }
    // The product of the scales from the root down, axis by axis.
    Vec3 Scale() const { return Placed().scale; }
    Vec3 Forward() const { return Rotation() * kForward; }
    void SetPosition(Vec3 value);
    void SetRotation(Quat value);
    void SetPose(const Pose& value);
    void SetForward(Vec3 direction) { SetRotation(LookAlong(direction)); }
    void LookAt(Vec3 point) { SetForward(point - Position()); }

    Vec3 ToWorld(Vec3 localPoint) const;
    Vec3 ToLocal(Vec3 worldPoint) const;
    Mat4 Matrix() const;

    // Physics moves a body 50 times a second. The lag is the world-space shift and turn that put it,
    // and all below it, where it is to be seen between two steps. Rules never see it.
    void SetDrawLag(const Pose& value);
    Mat4 DrawMatrix() const;

private:
    friend class Scene;
    friend class World;

    struct WorldPlace {
        Pose pose;
        Vec3 scale{1};
    };

    Object(std::string name, Scene& scene, Object* parent);
    ~Object() = default;

    bool IsIn(Search search) const { return active || search == Search::WithInactive; }
    void Attach(std::unique_ptr<Component> component, std::uint16_t hooks, int stepOrder);
    std::vector<Object*>& Siblings();
    void Move(Scene& newScene, Object* newParent);
    void CollectActivityChanges(std::vector<Component*>& changed);
    void UpdateActivity();
    void MarkMoved();
    void Place() const;
    const WorldPlace& Placed() const {
        if (moved) Place();
        return world;
    }

    Pose local;
    Vec3 localScale{1};
    mutable WorldPlace world;
    mutable bool moved = true;
    bool active = true;
    bool activeInScene = false;
    // A copy is held back from waking until its template has finished building it.
    bool unfinished = false;
    bool demolished = false;
    bool lags = false;
    Layer layer;
    Object* parent;
    std::vector<Object*> children;
    std::vector<std::unique_ptr<Component>> components;
    Pose drawLag;
    Scene* scene;
    Tag tag;
    std::string name;
};

}  // namespace coil
