#pragma once

#include <vector>

#include "platform/scene/Component.h"

namespace coil {

// The components that have one kind of step, in the order in which they take it.
class StepList {
public:
    explicit StepList(void (Component::*step)()) : step(step) {}

    // Safe during `Run`: the component joins at the next one.
    void Add(Component& component) { joining.push_back(&component); }
    void RemoveDoomed();
    void Run();

private:
    void (Component::*step)();
    std::vector<Component*> members;
    std::vector<Component*> joining;
};

}  // namespace coil
