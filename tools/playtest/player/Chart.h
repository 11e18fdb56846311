#pragma once

#include <optional>
#include <vector>

#include "platform/core/Math.h"

namespace coil {
class LevelStructure;
}

namespace coil::playtest {

// Where in a level the snake can go: a coarse grid, felt out with the rays that the snake itself steers by.
// Its cells grow with the level.
class Chart {
public:
    // Charts all that can be reached from the head.
    void Survey(const LevelStructure& level, Vec3 head);

    bool Reaches(Vec2 point) const;
    // Nothing is in the way.
    bool IsClear(Vec2 from, Vec2 to) const;
    // How far the nearest wall is.
    float Room(Vec2 point) const;
    // The place near the point that has so much room, or as much as can be had.
    Vec2 WithRoom(Vec2 point, float room) const;
    // A point on the way to the goal that can be headed for straight.
    Vec2 NextWaypoint(Vec2 from, Vec2 goal);

private:
    using Cell = glm::ivec2;
    // For each cell, the steps to the nearest of some cells.
    using Field = std::vector<float>;

    static constexpr int kSide = 256;

    static bool IsInside(Cell cell);
    static int IndexOf(Cell cell) { return cell.y * kSide + cell.x; }
    Cell CellAt(Vec2 point) const;
    Vec2 MiddleOf(Cell cell) const;
    bool IsOpen(Cell cell) const { return IsInside(cell) && open[IndexOf(cell)]; }

    bool IsWallBetween(Vec2 from, Vec2 to) const;
    bool IsWalkable(Cell cell) const;
    template <class Test>
    std::optional<Cell> NearestCell(Vec2 point, Test passes) const;
    std::optional<Cell> NearestOpenCell(Vec2 point) const;
    std::vector<Cell> Flood(Cell start);
    template <class Cost>
    Field Spread(const std::vector<Cell>& sources, Cost costOfEntering) const;
    // The open neighbour, or the cell itself, with the lowest value of `sign` times the field.
    Cell Downhill(Cell cell, const Field& field, float sign) const;

    Vec2 origin{};
    float cellSize = 1;
    float headHeight = 0;
    std::vector<bool> open = std::vector<bool>(kSide * kSide);
    Field toWall;
    std::optional<Cell> routedTo;
    Field toGoal;
};

}  // namespace coil::playtest
