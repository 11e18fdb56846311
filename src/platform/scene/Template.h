#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/scene/World.h"

namespace coil {

// Where a new copy goes.
struct Placement {
    // In the world. What is left out stays as the template has it, relative to the parent.
    std::optional<Vec3> position;
    std::optional<Quat> rotation;
    // Without a parent the copy is a root of the active scene.
    Ref<Object> parent;
};

// A recipe for an object tree: a function that fills an empty object, wires the references between
// its parts and returns the part that callers want. Cheap to pass around. Make meshes and materials
// outside the function, so that all copies share them.
template <class T>
class Template {
public:
    using Builder = std::function<T&(Object& root)>;

    Template() = default;
    Template(std::string name, Builder build)
        : recipe(std::make_shared<Recipe>(Recipe{std::move(name), std::move(build), {}})) {}

    explicit operator bool() const { return recipe != nullptr; }
    const std::string& Name() const { return GetRecipe().name; }

    // A new copy. If it is active it has woken by the time this returns.
    T& Copy(const Placement& placement = {}) const {
        Object& root = World::BeginCopy(Name(), placement.parent);
        T& made = recipe->build(root);
        if (placement.position) root.SetPosition(*placement.position);
        if (placement.rotation) root.SetRotation(*placement.rotation);
        World::FinishCopy(root);
        return made;
    }

    // A copy that never wakes and is in no scene, to read the template's values from.
    T& operator*() const {
        Recipe& own = GetRecipe();
        if (!own.prototype) own.prototype = own.build(World::AddPrototype(own.name));
        return *own.prototype;
    }
    T* operator->() const { return &**this; }

private:
    struct Recipe {
        std::string name;
        Builder build;
        Ref<T> prototype;
    };

    Recipe& GetRecipe() const {
        if (!recipe) FailMissing(typeid(Template*));
        return *recipe;
    }

    std::shared_ptr<Recipe> recipe;
};

}  // namespace coil
