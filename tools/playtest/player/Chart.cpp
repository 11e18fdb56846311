/*
 * Samples the level with rays into a square grid and answers questions about room and routes from
 * it. Survey has to come first: it places the grid, floods it from the head to open cells, and
 * spreads inward from the shut rim to fill `toWall`. Room and WithRoom read that field, and
 * NextWaypoint uses it to price cells near walls when it spreads `toGoal` out from a goal. Both
 * fields are then followed cell by cell with Downhill.
 */
#include "playtest/player/Chart.h"

#include <queue>
#include <utility>

#include "foundation/Layers.h"
#include "levels/LevelStructure.h"
#include "platform/physics/Physics.h"
#include "playtest/player/Plane.h"
#include "snake/Walls.h"

namespace coil::playtest {
namespace {

// In the level's units.
constexpr float kCellSize = 0.4f;
// In cells. The ground is looked for from above the tallest wall.
constexpr float kProbeHeight = 100;
// Cells searched on each side of a point, so a block of 7 by 7. Twice this is also the longest
// look ahead along a route, in steps.
constexpr int kNearby = 3;
// A way that passes nearer a wall than this costs more.
constexpr float kComfortableRoom = 3;
constexpr float kFar = std::numeric_limits<float>::max();

constexpr std::array<glm::ivec2, 4> kSides{{{1, 0}, {-1, 0}, {0, 1}, {0, -1}}};
constexpr std::array<glm::ivec2, 8> kNeighbours{
    {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {-1, 1}, {1, -1}, {-1, -1}}};

}  // namespace

bool Chart::IsInside(Cell cell) {
    return std::min(cell.x, cell.y) >= 0 && std::max(cell.x, cell.y) < kSide;
}

// The origin is the middle of cell 0, 0, so rounding picks the nearest middle: with cells of 0.4,
// an offset of 1.1 gives 2.75 and so cell 3. The clamp keeps far points within an int, yet its
// range is wider than the grid, so a point outside stays outside instead of landing on the edge.
Chart::Cell Chart::CellAt(Vec2 point) const {
    const Vec2 cell = glm::clamp(glm::round((point - origin) / cellSize), -1.0f * kSide, 2.0f * kSide);
    return {SaturatingInt(cell.x), SaturatingInt(cell.y)};
}

Vec2 Chart::MiddleOf(Cell cell) const {
    return origin + Vec2(cell) * cellSize;
}

bool Chart::IsWallBetween(Vec2 from, Vec2 to) const {
    const Ray ray{OnGround(from, headHeight), OnGround(to - from)};
    return IsShut(Physics::Raycast(ray, Distance(from, to), layers::kEnvironment));
}

// A wall shuts the cells on both its sides, so however thin it is, no step leads through it.
bool Chart::IsWalkable(Cell cell) const {
    // With cells of 0.4 the ray starts at 40 and is 80 long, so it also finds ground well below
    // zero. Where it hits nothing, the cell is shut.
    const float height = kProbeHeight * cellSize;
    const auto ground =
        Physics::Raycast({OnGround(MiddleOf(cell), height), kDown}, 2 * height, layers::kEnvironment);
    return ground && !IsShut(ground) && std::ranges::none_of(kSides, [&](Cell side) {
               return IsWallBetween(MiddleOf(cell), MiddleOf(cell + side));
           });
}

template <class Test>
std::optional<Chart::Cell> Chart::NearestCell(Vec2 point, Test passes) const {
    std::optional<Cell> nearest;
    float shortest = kFar;
    for (int y = -kNearby; y <= kNearby; ++y) {
        for (int x = -kNearby; x <= kNearby; ++x) {
            const Cell cell = CellAt(point) + Cell(x, y);
            const float distance = Distance(MiddleOf(cell), point);
            // The distance is compared first, so rays are cast only for cells that would be an
            // improvement. The last test rejects a cell that is near but behind a wall.
            if (distance >= shortest || !passes(cell) || IsWallBetween(MiddleOf(cell), point)) continue;
            nearest = cell;
            shortest = distance;
        }
    }
    return nearest;
}

std::optional<Chart::Cell> Chart::NearestOpenCell(Vec2 point) const {
    if (IsOpen(CellAt(point))) return CellAt(point);
    return NearestCell(point, [this](Cell cell) { return IsOpen(cell); });
}

// Opens the cells that can be reached, and returns the shut ones around them.
std::vector<Chart::Cell> Chart::Flood(Cell start) {
    std::vector<Cell> rim;
    // Shut cells have to be remembered too, which `open` cannot do. Without this they would be
    // probed again from each side and enter the rim more than once.
    std::vector<bool> seen(open.size());
    for (std::vector<Cell> pending{start}; !pending.empty();) {
        const Cell cell = pending.back();
        pending.pop_back();
        if (!IsInside(cell) || seen[IndexOf(cell)]) continue;
        seen[IndexOf(cell)] = true;
        open[IndexOf(cell)] = IsWalkable(cell);
        if (!IsOpen(cell)) {
            rim.push_back(cell);
            continue;
        }
        for (const Cell& side : kSides) pending.push_back(cell + side);
    }
    return rim;
}

// Dijkstra's algorithm from many sources at once. Sources start at 0 even when they are shut, as
// the rim is, but only open cells are entered. The cost must not be negative.
template <class Cost>
Chart::Field Chart::Spread(const std::vector<Cell>& sources, Cost costOfEntering) const {
    using Entry = std::pair<float, int>;
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> front;
    Field field(open.size(), kFar);
    for (const Cell& source : sources) front.emplace(field[IndexOf(source)] = 0, IndexOf(source));
    while (!front.empty()) {
        const auto [steps, index] = front.top();
        front.pop();
        // A cell is queued again whenever a cheaper way is found, so an entry dearer than the
        // field is out of date.
        if (steps > field[index]) continue;
        for (const Cell& step : kNeighbours) {
            const Cell next = Cell(index % kSide, index / kSide) + step;
            if (!IsOpen(next)) continue;
            const float total = steps + Length(Vec2(step)) * costOfEntering(next);
            if (total < field[IndexOf(next)]) front.emplace(field[IndexOf(next)] = total, IndexOf(next));
        }
    }
    return field;
}

void Chart::Survey(const LevelStructure& level, Vec3 head) {
    cellSize = kCellSize * level.Owner().LocalScale().x;
    // Centres the grid on the level: with cells of 0.4 the origin lies 51.2 before the level's
    // position on both axes. Size, origin and head height must be set before the rays below are
    // cast.
    origin = OnMap(level) - cellSize * kSide / 2;
    headHeight = head.y;
    routedTo.reset();
    open.assign(open.size(), false);
    // With no walkable cell near the head, the whole grid stays shut, and the old `toWall` is not
    // read because its readers check for open cells first.
    const auto start = NearestCell(OnMap(head), [this](Cell cell) { return IsWalkable(cell); });
    if (start) toWall = Spread(Flood(*start), [](Cell) { return 1.0f; });
}

// Gives back the cell itself where no neighbour is strictly better. Callers take that as the end
// of the path, and it keeps them from circling on a plateau.
Chart::Cell Chart::Downhill(Cell cell, const Field& field, float sign) const {
    Cell lowest = cell;
    for (const Cell& step : kNeighbours) {
        const Cell next = cell + step;
        if (IsOpen(next) && sign * field[IndexOf(next)] < sign * field[IndexOf(lowest)]) lowest = next;
    }
    return lowest;
}

bool Chart::Reaches(Vec2 point) const {
    return NearestOpenCell(point).has_value();
}

bool Chart::IsClear(Vec2 from, Vec2 to) const {
    return !IsWallBetween(from, to);
}

float Chart::Room(Vec2 point) const {
    return IsOpen(CellAt(point)) ? toWall[IndexOf(CellAt(point))] * cellSize : 0;
}

// Climbs `toWall` until there is room enough or a local peak is reached, so the result can have
// less room than was asked for. A point with no open cell near it comes back unchanged.
Vec2 Chart::WithRoom(Vec2 point, float room) const {
    const std::optional<Cell> start = NearestOpenCell(point);
    if (!start || Room(point) >= room) return point;
    Cell cell = *start;
    while (Room(MiddleOf(cell)) < room && Downhill(cell, toWall, -1) != cell) {
        cell = Downhill(cell, toWall, -1);
    }
    return MiddleOf(cell);
}

Vec2 Chart::NextWaypoint(Vec2 from, Vec2 goal) {
    if (IsClear(from, goal)) return goal;
    const std::optional<Cell> start = NearestOpenCell(from), end = NearestOpenCell(goal);
    if (!start || !end) return goal;
    // The field spreads from the goal, so it stays good while the snake moves, and is made anew
    // only when the goal falls in another cell or a survey has cleared `routedTo`.
    if (std::exchange(routedTo, end) != end) {
        toGoal = Spread({*end}, [this](Cell cell) {
            // A cell 1 step from a wall costs 3 to enter, and one 3 or more steps away costs 1.
            return 1 + std::max(kComfortableRoom - toWall[IndexOf(cell)], 0.0f);
        });
    }
    Cell cell = *start;
    for (int steps = 0; steps < 2 * kNearby; ++steps) {
        const Cell next = Downhill(cell, toGoal, 1);
        // The first step is taken untested, so that there is progress even from a tight spot.
        // Later ones count only while they can be seen from the start.
        if (steps > 0 && !IsClear(from, MiddleOf(next))) break;
        cell = next;
    }
    return MiddleOf(cell);
}

}  // namespace coil::playtest
