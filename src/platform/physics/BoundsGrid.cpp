#include "platform/physics/BoundsGrid.h"

#include <numeric>

namespace coil {
namespace {

constexpr float kSmallestCell = 0.01f;
// What is this much wider than the average is kept out of the cells, so that they can stay small.
constexpr float kOversize = 3;
constexpr size_t kCellsPerEntry = 2;

float Width(const Bounds& bounds) {
    return std::max(bounds.max.x - bounds.min.x, bounds.max.z - bounds.min.z);
}

}  // namespace

void BoundsGrid::Add(const Bounds& bounds) {
    all.push_back(bounds);
    scans = 0;
}

void BoundsGrid::Set(size_t index, const Bounds& bounds) {
    if (all[index] == bounds) return;
    all[index] = bounds;
    scans = 0;
}

void BoundsGrid::Remove(size_t index) {
    all[index] = all.back();
    all.pop_back();
    scans = 0;
}

void BoundsGrid::Clear() {
    all.clear();
    scans = 0;
}

int BoundsGrid::CellOf(const Bounds& bounds) const {
    if (Width(bounds) > cellSize) return OversizeCell();
    return (Line(bounds.min.z) & (side - 1)) * side + (Line(bounds.min.x) & (side - 1));
}

void BoundsGrid::ChooseCells() const {
    float total = 0;
    for (const Bounds& bounds : all) total += std::max(0.0f, Width(bounds));
    const float widest = kOversize * total / static_cast<float>(all.size());
    cellSize = kSmallestCell;
    for (const Bounds& bounds : all) {
        if (Width(bounds) <= widest) cellSize = std::max(cellSize, Width(bounds));
    }
    for (side = 1; static_cast<size_t>(side * side) < kCellsPerEntry * all.size();) side *= 2;
}

// A counting sort: each cell's end counts down to its start as the cell is filled.
void BoundsGrid::Sort() const {
    ChooseCells();
    cellStarts.assign(OversizeCell() + 2, 0);
    for (const Bounds& bounds : all) ++cellStarts[CellOf(bounds)];
    std::partial_sum(cellStarts.begin(), cellStarts.end(), cellStarts.begin());
    sorted.resize(all.size());
    for (auto i = static_cast<std::uint32_t>(all.size()); i-- > 0;) {
        sorted[--cellStarts[CellOf(all[i])]] = {all[i], i};
    }
}

}  // namespace coil
