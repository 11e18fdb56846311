#pragma once

namespace coil {

class Object;

// What the head and a loop both pick up. Any other object is left alone.
void CollectBill(const Object& touched);
void CollectEgg(const Object& touched);

}  // namespace coil
