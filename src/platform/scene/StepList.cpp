/*
 * Calls one step method on its components, sorted by step order and then by serial. Newcomers are
 * merged in before the walk, so a step that adds a component leaves the walked list alone.
 */
#include "platform/scene/StepList.h"

#include <algorithm>
#include <utility>

#include "platform/core/Error.h"

namespace coil {

void StepList::RemoveDoomed() {
    const auto doomed = [](const Component* component) { return component->doomed; };
    std::erase_if(members, doomed);
    std::erase_if(joining, doomed);
}

void StepList::Run() {
    const auto rank = [](const Component* component) {
        return std::pair(component->stepOrder, component->serial);
    };
    for (Component* component : joining) {
        members.insert(std::ranges::upper_bound(members, rank(component), {}, rank), component);
    }
    joining.clear();

    for (Component* component : members) {
        // Tested at each turn, since an earlier step may have stopped this component.
        if (component->running && component->started) Guarded([&] { (component->*step)(); });
    }
}

}  // namespace coil
