/*
 * Compares the grid with a plain scan over the same boxes, which must name the same indices for
 * 500 random areas while one box keeps changing place.
 */
#include <random>

#include <gtest/gtest.h>

#include "platform/physics/BoundsGrid.h"

namespace coil {
namespace {

TEST(BoundsGridTest, FindsJustWhatAScanFinds) {
    // The fixed seed makes a failure repeat.
    std::mt19937 random(1);
    const auto some = [&random](float largest) {
        std::uniform_real_distribution<float> place(-40, 40), size(0, largest);
        return Bounds::Around({place(random), 0, place(random)}, {size(random), 1, size(random)});
    };
    // Two odd ones lead the list: a default box, and one very far out.
    std::vector<Bounds> all{Bounds(), Bounds::Around({1e12f, 0, 0}, Vec3(1))};
    for (int i = 0; i < 300; ++i) all.push_back(some(i % 50 == 0 ? 30 : 1));
    BoundsGrid grid;
    for (const Bounds& bounds : all) grid.Add(bounds);

    for (int round = 0; round < 500; ++round) {
        // Replaces the box in the grid and in the list together, so the grid has to forget its old
        // place.
        if (round % 20 == 0) grid.Set(7, all[7] = some(1));
        const Bounds area = some(round % 10 == 0 ? 200 : 5);
        std::vector<size_t> found, expected;
        grid.Query(area, [&](size_t index) { found.push_back(index); });
        for (size_t i = 0; i < all.size(); ++i) {
            if (all[i].Meets(area)) expected.push_back(i);
        }
        // The grid may answer in any order, but an index given twice would still fail.
        std::ranges::sort(found);
        ASSERT_EQ(found, expected);
    }
}

}  // namespace
}  // namespace coil
