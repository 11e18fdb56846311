#pragma once

#include <functional>
#include <span>
#include <string>
#include <vector>

#include "platform/core/Ref.h"

namespace coil {

class Object;

// Objects that are loaded and unloaded together.
class Scene final : public Tracked {
public:
    // Fills an empty scene. Nothing in it wakes until the function has returned.
    using Builder = std::function<void(Scene&)>;

    explicit Scene(std::string name) : name(std::move(name)) {}

    const std::string& Name() const { return name; }
    bool IsLoaded() const { return loaded; }
    std::span<Object* const> Roots() const { return roots; }
    Object& AddRoot(std::string objectName);

private:
    friend class Object;
    friend class World;

    std::string name;
    std::vector<Object*> roots;
    // Its objects can be active.
    bool live = false;
    bool loaded = false;
};

}  // namespace coil
