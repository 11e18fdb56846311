#pragma once

#include <array>

#include "platform/physics/Shape.h"

namespace coil {

// A place where one shape is near another.
struct Touch {
    // On the first shape, seen from its centre.
    Vec3 arm;
    // Away from the second.
    Vec3 normal;
    // Negative where they overlap.
    float gap;
};

// The places where two solid shapes are at most a margin apart. Only flat faces use the margin: an edge
// seen ahead of time would trip whatever slides over a seam.
class Touches {
public:
    void Find(const Shape& a, const Shape& b, float margin);
    // Keeps the deepest in each direction, which is all that a body needs if it cannot turn.
    void DropParallel();

    const Touch* begin() const { return found.data(); }
    const Touch* end() const { return found.data() + count; }
    bool IsEmpty() const { return count == 0; }

private:
    void Add(const Touch& touch);
    void AddBall(Vec3 center, float radius, Vec3 nearest, float reach);
    void RoundOnRound(const Shape& a, const Shape& b);
    void RoundOnBox(const Shape& round, const Shape& box);
    void RoundOnMesh(const Shape& round, const Shape& mesh);
    void BoxOnBox(const Shape& a, const Shape& b);
    void BoxOnMesh(const Shape& box, const Shape& mesh);

    std::array<Touch, 12> found;
    size_t count = 0;
    float margin = 0;
};

}  // namespace coil
