#include "levels/CameraFollow.h"

#include <array>

#include "crowd/Boss.h"
#include "economy/upgrades/UpgradeConfigData.h"
#include "levels/EnemyLevelSetup.h"
#include "levels/LevelLoaderAsync.h"
#include "levels/LevelStructure.h"
#include "platform/core/Screen.h"
#include "platform/core/Time.h"
#include "platform/render/Camera.h"
#include "platform/scene/Roster.h"
#include "platform/ui/Canvas.h"
#include "snake/Snake.h"
#include "snake/SnakeData.h"
#include "snake/SnakeManager.h"
#include "snake/SnakeMovement.h"

namespace coil {
namespace {

constexpr float kLingerSeconds = 1;
// The share of the screen at each edge that the head keeps clear of while the view leans over the island or
// frames bosses.
constexpr float kHeadRoom = 0.25f;

Ref<Snake> MainSnake() {
    return SnakeManager::Require().mainSnake;
}

int LengthLevel(const Snake& snake) {
    return snake.data->SnakeLength->GetLevel();
}

bool FightingABoss() {
    const LevelLoaderAsync& loader = LevelLoaderAsync::Require();
    if (!loader.LevelReady() || Roster<Boss>::Members().empty()) return false;
    const EnemyLevelSetup& setup = loader.CurrentSetup();
    return setup.IsBoss() && setup.GetRatio() < setup.completeTarget;
}

// The largest part of a view, near enough, that is clear of what the interface covers: each part that
// is in the way cuts off the side of the view that loses it the least.
Area ClearOf(Area view, std::span<const Area> covered) {
    for (const Area& part : covered) {
        if (!part.Overlaps(view)) continue;
        Area best{};
        const std::array<Area, 4> cuts{
            Area{{view.min.x, part.max.y}, view.max}, Area{view.min, {view.max.x, part.min.y}},
            Area{{part.max.x, view.min.y}, view.max}, Area{view.min, {part.min.x, view.max.y}}};
        float most = 0;
        for (const Area& cut : cuts) {
            const Vec2 size = cut.Size();
            if (!cut.IsEmpty() && size.x * size.y > most) {
                most = size.x * size.y;
                best = cut;
            }
        }
        view = best;
        if (view.IsEmpty()) break;
    }
    return view;
}

// The part of the screen, in shares of its size, that is clear of what the interface covers and of the
// safe area's edges by so many pixels.
Area ClearShares(float gap) {
    const Vec2 screen = Screen::Size();
    const Screen::Insets insets = Screen::SafeInsets();
    const Area safe{{insets.left, insets.bottom}, screen - Vec2(insets.right, insets.top)};
    const Area clear = ClearOf(safe, Canvas::Covered());
    return {(clear.min + gap) / screen, (clear.max - gap) / screen};
}

// A part of a camera's view, as the slopes of its edges one unit ahead.
struct Window {
    float left, right, bottom, top;
};

// Of a part of the screen, in shares of its size from the bottom left.
Window WindowOf(const Area& shares, Vec2 halfView) {
    const Vec2 low = halfView * (2.0f * shares.min - 1.0f), high = halfView * (2.0f * shares.max - 1.0f);
    return {low.x, high.x, low.y, high.y};
}

// The least that a camera of a fixed bearing moves from where it would be, so that each group of points
// stays inside its own window of the view. For each group it keeps the four sums whose extremes settle
// how far it has to back off and shift.
class Framing {
public:
    static constexpr int kGroups = 2;

    explicit Framing(std::array<Window, kGroups> windows) {
        for (int i = 0; i < kGroups; ++i) groups[i].window = windows[i];
    }

    // In the camera's axes, from where it would be.
    void Add(int group, Vec3 seen) {
        Group& in = groups[group];
        in.fromLeft = std::max(in.fromLeft, seen.x - in.window.right * seen.z);
        in.fromRight = std::min(in.fromRight, seen.x - in.window.left * seen.z);
        in.fromTop = std::max(in.fromTop, seen.y - in.window.top * seen.z);
        in.fromBottom = std::min(in.fromBottom, seen.y - in.window.bottom * seen.z);
    }

    void Add(int group, const Bounds& box, Quat view, Vec3 eye) {
        for (int corner = 0; corner < 8; ++corner) {
            const Vec3 point{corner & 1 ? box.max.x : box.min.x, corner & 2 ? box.max.y : box.min.y,
                             corner & 4 ? box.max.z : box.min.z};
            Add(group, glm::conjugate(view) * (point - eye));
        }
    }

    // In the camera's axes: the least step back, and the least shift that goes with it.
    Vec3 Move() const {
        float back = 0;
        for (const Group& one : groups) {
            for (const Group& other : groups) {
                back =
                    std::max(back, (one.fromLeft - other.fromRight) / (one.window.right - other.window.left));
                back =
                    std::max(back, (one.fromTop - other.fromBottom) / (one.window.top - other.window.bottom));
            }
        }
        float left = std::numeric_limits<float>::lowest(), right = std::numeric_limits<float>::max();
        float low = left, high = right;
        for (const Group& one : groups) {
            left = std::max(left, one.fromLeft - one.window.right * back);
            right = std::min(right, one.fromRight - one.window.left * back);
            low = std::max(low, one.fromTop - one.window.top * back);
            high = std::min(high, one.fromBottom - one.window.bottom * back);
        }
        return {Nearest(0, left, right), Nearest(0, low, high), -back};
    }

private:
    struct Group {
        Window window;
        float fromLeft = std::numeric_limits<float>::lowest();
        float fromRight = std::numeric_limits<float>::max();
        float fromTop = std::numeric_limits<float>::lowest();
        float fromBottom = std::numeric_limits<float>::max();
    };

    static float Nearest(float value, float low, float high) { return std::min(std::max(value, low), high); }

    std::array<Group, kGroups> groups;
};

}  // namespace

void CameraFollow::Wake() {
    if (&Require() == this) {
        Owner().KeepAcrossScenes();
    } else {
        Owner().Destroy();
    }
}

void CameraFollow::LateStep() {
    const Ref<Snake> snake = MainSnake();
    if (tutorial || !snake) return;
    Vec3 followed = snake->Owner().Position();
    // Keeping to the levels' axis steadies the view while the snake corkscrews from one to the next.
    if (snake->snakeMovement->blockInput) followed.x = 0;
    Vec3 goal = ViewOf(followed, LengthLevel(*snake));
    const Vec3 leaning = snake->snakeMovement->blockInput ? Vec3(0) : KeepingToLand(goal, *snake) - goal;
    lean = Lerp(lean, leaning, Time::Delta() * speed);
    goal += lean;
    if (FightingABoss()) goal = FramingBosses(goal, *snake);
    Owner().SetPosition(Lerp(Owner().Position(), goal, Time::Delta() * speed));
}

Vec3 CameraFollow::ViewOf(Vec3 point, int lengthLevel) const {
    const float pullBack = distancePerLevel * static_cast<float>(lengthLevel);
    return Vec3(point.x, 0, point.z) + offset - Owner().Forward() * pullBack;
}

Vec3 CameraFollow::KeepingToLand(Vec3 goal, const Snake& snake) const {
    const Ref<Camera> camera = Camera::Main();
    const Ref<LevelStructure> level = LevelLoaderAsync::Require().currentLevelStructure;
    if (!camera || !level) return goal;
    Bounds land;
    for (const Vec3& corner :
         {level->land.min, level->land.max, Vec3(level->land.min.x, 0, level->land.max.z),
          Vec3(level->land.max.x, 0, level->land.min.z)}) {
        land = land.With(level->Owner().ToWorld(corner));
    }
    const Vec3 head = snake.Owner().Position();
    if (!(head.x > land.min.x && head.x < land.max.x && head.z > land.min.z && head.z < land.max.z)) {
        return goal;
    }

    // Where a point of the screen, in shares of its size, meets the ground that the head is on.
    const Quat view = Owner().Rotation();
    const Vec2 half = camera->HalfView();
    const auto ground = [&](float x, float y) {
        const Vec3 way = view * Vec3(half * (2.0f * Vec2(x, y) - 1.0f), 1);
        return OnMap(goal + way * ((head.y - goal.y) / way.y));
    };
    // The head keeps to the middle of the view, and whole and clear of the interface, where it has room.
    const Vec3 seen = glm::conjugate(view) * (head - goal);
    const Vec2 reach = Vec2(snake.Owner().LocalScale().x) / (2 * seen.z * half);
    const Area clear = ClearShares(margin * Canvas::PixelsPerUnit());
    const Area room =
        Area{clear.min + reach, clear.max - reach}.Within({Vec2(kHeadRoom), Vec2(1 - kHeadRoom)});
    if (room.IsEmpty()) return goal;
    // The camera moves over the ground without turning, which moves all that it sees alike. It moves as
    // little as keeps the sea from the screen's edges, or for an island smaller than the view as keeps the
    // whole of it in sight, and no further than keeps the head within its room.
    const auto shift = [](float toLow, float toHigh, float headLow, float headHigh) {
        return std::clamp(std::clamp(0.0f, std::min(toLow, toHigh), std::max(toLow, toHigh)), headLow,
                          headHigh);
    };
    const float row = (seen.y / (seen.z * half.y) + 1) / 2;
    const float across = shift(land.min.x - ground(0, row).x, land.max.x - ground(1, row).x,
                               head.x - ground(room.max.x, row).x, head.x - ground(room.min.x, row).x);
    // The top of the view may look past the horizon.
    const Vec3 top = view * Vec3(0, half.y, 1);
    const float along = top.y < 0
                            ? shift(land.min.z - ground(0.5f, 0).y, land.max.z - ground(0.5f, 1).y,
                                    head.z - ground(0.5f, room.max.y).y, head.z - ground(0.5f, room.min.y).y)
                            : 0;
    return goal + Vec3(across, 0, along);
}

Vec3 CameraFollow::FramingBosses(Vec3 goal, const Snake& snake) const {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return goal;
    const Area bosses = ClearShares(margin * Canvas::PixelsPerUnit());
    // Under a popup's shade there is nothing to frame around.
    if (bosses.IsEmpty()) return goal;
    // The head may leave the middle of the view to make room, but not so far that the way ahead is lost.
    const Area headRoom = bosses.Within({Vec2(kHeadRoom), Vec2(1 - kHeadRoom)});
    const Vec2 half = camera->HalfView();
    Framing framing({WindowOf(bosses, half), WindowOf(headRoom.IsEmpty() ? bosses : headRoom, half)});

    const Quat view = Owner().Rotation();
    for (const Boss* boss : Roster<Boss>::Members()) framing.Add(0, boss->Extent(), view, goal);
    const Object& head = snake.Owner();
    framing.Add(1, Bounds::Around(head.Position(), Vec3(head.LocalScale().x)), view, goal);
    return goal + view * framing.Move();
}

Task CameraFollow::StartTutorial(Ref<Object> target, std::function<void()> action) {
    const Ref<Snake> snake = MainSnake();
    if (tutorial || !snake || !target) co_return;
    if (std::ranges::find(executedTutorials, target) != executedTutorials.end()) co_return;
    executedTutorials.push_back(target);

    const int level = LengthLevel(*snake);
    snake->snakeMovement->canMove = false;
    tutorial = true;

    const Vec3 start = Owner().Position();
    for (float t = 0; t < 1 && target; t += Time::Delta()) {
        Owner().SetPosition(Lerp(start, ViewOf(target->Position(), level), testCurve.Evaluate(t)));
        co_await NextFrame();
    }
    if (target) {
        if (action) Guarded(action);
        co_await RealSeconds(kLingerSeconds);
    }
    // When the target goes with its level, following takes over from wherever the camera is.
    for (float t = 0; t < 1 && target; t += Time::Delta()) {
        const Vec3 home = ViewOf(snake->Owner().Position(), level);
        Owner().SetPosition(Lerp(ViewOf(target->Position(), level), home, testCurve.Evaluate(t)));
        co_await NextFrame();
    }

    // The pan came back to the plain view, and the lean grows again from there.
    lean = {};
    snake->snakeMovement->canMove = true;
    tutorial = false;
}

void CameraFollow::Test() {
    Owner().SetPosition(MainSnake()->Owner().Position() + offset);
}

void CameraFollow::UnlockEvent() {
    StartTutorial(LevelLoaderAsync::Require().currentLevelStructure->Owner());
}

}  // namespace coil
