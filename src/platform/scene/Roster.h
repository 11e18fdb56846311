#pragma once

#include <algorithm>
#include <span>
#include <vector>

namespace coil {

// The running components of one kind, in the order in which they joined, for a system that visits
// them all each frame. A component joins in `OnEnabled` and leaves in `OnDisabled`.
template <class T>
class Roster {
public:
    static void Join(T& member) { members.push_back(&member); }
    static void Leave(T& member) { members.erase(std::ranges::find(members, &member)); }
    static std::span<T* const> Members() { return members; }

private:
    static inline std::vector<T*> members;
};

}  // namespace coil
