#pragma once

#include <array>
#include <vector>

#include "platform/core/Bounds.h"

namespace coil {

// A list of bounds that finds those in an area. Changing it is nearly free: it is scanned until it is
// asked often enough to be worth sorting into a level grid, which wraps around and so has no edge.
class BoundsGrid {
public:
    const Bounds& operator[](size_t index) const { return all[index]; }
    void Add(const Bounds& bounds);
    void Set(size_t index, const Bounds& bounds);
    // The last one takes its place.
    void Remove(size_t index);
    void Clear();

    // Calls `visit` with the index of each that meets the area. It must not change the list.
    template <class Visitor>
    void Query(const Bounds& area, Visitor&& visit) const {
        if (!UseGrid()) {
            for (size_t i = 0; i < all.size(); ++i) {
                if (all[i].Meets(area)) visit(i);
            }
            return;
        }
        const auto scan = [&](int firstCell, int endCell) {
            // Hits are gathered without a branch, which in a crowd would be guessed wrong half the time.
            std::array<std::uint32_t, kHitsAtOnce> hits;
            for (int i = cellStarts[firstCell], end = cellStarts[endCell]; i < end;) {
                size_t count = 0;
                for (const int stop = std::min(end, i + kHitsAtOnce); i < stop; ++i) {
                    hits[count] = sorted[i].index;
                    count += sorted[i].bounds.Meets(area);
                }
                for (size_t hit = 0; hit < count; ++hit) visit(hits[hit]);
            }
        };
        const Run columns = Cover(area.min.x, area.max.x);
        const Run rows = Cover(area.min.z, area.max.z);
        for (int z = rows.first; z < rows.end; ++z) {
            const int row = (z & (side - 1)) * side;
            scan(row + columns.first, row + std::min(columns.end, side));
            if (columns.end > side) scan(row, row + columns.end - side);
        }
        scan(OversizeCell(), OversizeCell() + 1);
    }

private:
    static constexpr size_t kLongestPlainList = 24;
    static constexpr int kHitsAtOnce = 32;
    static constexpr int kScansBeforeSorting = 6;

    struct Entry {
        Bounds bounds;
        std::uint32_t index;
    };
    // Cells along one axis. The end may lie beyond the side, and then wraps.
    struct Run {
        int first;
        int end;
    };

    bool UseGrid() const {
        if (all.size() <= kLongestPlainList) return false;
        if (scans > kScansBeforeSorting) return true;
        if (++scans > kScansBeforeSorting) Sort();
        return false;
    }
    int Line(float coordinate) const {
        constexpr float kFarthest = 1e9f;
        const float line = coordinate / cellSize;
        return static_cast<int>(std::floor(line > -kFarthest ? std::min(line, kFarthest) : -kFarthest));
    }
    // Bounds are filed under their low corner, so the search reaches back by the widest of them.
    Run Cover(float low, float high) const {
        const int first = Line(low - cellSize);
        const int wrapped = first & (side - 1);
        return {wrapped, wrapped + std::clamp(Line(high) - first + 1, 0, side)};
    }
    int OversizeCell() const { return side * side; }
    int CellOf(const Bounds& bounds) const;
    void ChooseCells() const;
    void Sort() const;

    std::vector<Bounds> all;
    // Since the last change.
    mutable int scans = 0;
    mutable int side = 1;
    mutable float cellSize = 1;
    mutable std::vector<Entry> sorted;
    mutable std::vector<int> cellStarts;
};

}  // namespace coil
