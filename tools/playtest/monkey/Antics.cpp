/*
 * Plans random input and disturbances as a queue of small steps, and runs them one at a time. When
 * the queue is empty, PlanNext picks an antic by weight, and the antic appends its steps through
 * helpers such as Touch and WaitUpTo. Most targets are settled at planning time, so a button may
 * have moved or gone when its tap arrives. Targets draws from the same random stream, so the order
 * of the draws is part of what a seed replays.
 */
#include "playtest/monkey/Antics.h"

#include "platform/services/local/LocalPublisher.h"
#include "playtest/player/Plane.h"
#include "playtest/run/Playtest.h"
#include "snake/Snake.h"

namespace coil::playtest {
namespace {

using Phase = PointerEvent::Phase;

constexpr int kFingers = 3;
// Counts on Other being the last of the keys.
constexpr int kKeys = static_cast<int>(Key::Other) + 1;
constexpr int kMostTurnsInAGo = 6;
constexpr int kDragMoves = 4;
constexpr float kStickPixels = 80;
// Waits, in frames.
constexpr int kInstant = 2;
constexpr int kMoment = 12;
constexpr int kWhile = 150;
constexpr int kLongestGo = 600;
// Up to a minute, an hour, a day, a year and a century.
constexpr std::array kClockJumps{60.0f, 3600.0f, 86'400.0f, 3.2e7f, 3.2e9f};
constexpr DateTime kEarliestDate{1900};
constexpr DateTime kLatestDate{2500};
constexpr std::array kScreenSizes{Vec2(540, 960), Vec2(360, 840), Vec2(768, 1024), Vec2(1080, 2340)};

}  // namespace

void Antics::Step() {
    // PlanNext ends each plan with a frame, so there is a step to run even after an antic that
    // planned none, such as a Stutter of no frames.
    if (script.empty()) PlanNext();
    script.front()();
    // Removed only after it has run, because the function and its captures live in the queue.
    script.pop_front();
}

void Antics::KeepUp(float seconds) {
    playtest.TakeOver();
    // The time is a minimum: an antic begun just before the end is still played out, so that focus
    // and pause are restored.
    for (const double end = Time::RealNow() + seconds; Time::RealNow() < end || !IsBetweenAntics();) Step();
}

void Antics::PlanNext() {
    struct Antic {
        void (Antics::*plan)();
        int weight;
    };
    constexpr Antic kAntics[] = {
        {&Antics::Tap, 24},
        {&Antics::DoubleTap, 10},
        {&Antics::TwoFingerTap, 10},
        {&Antics::SlipOff, 3},
        {&Antics::Drag, 5},
        {&Antics::DragEgg, 12},
        {&Antics::Steer, 3},
        {&Antics::LeaveFingerDown, 2},
        {&Antics::PressKey, 6},
        {&Antics::RollWheel, 2},
        {&Antics::SkipVideo, 3},
        {&Antics::LoseFocus, 3},
        {&Antics::GoAway, 4},
        {&Antics::SetClock, 3},
        {&Antics::Stutter, 3},
        {&Antics::Resize, 1},
        {&Antics::Idle, 4},
        {&Antics::Wander, 4},
        {&Antics::LetPlayerHaveAGo, 4},
    };
    int total = 0;
    for (const Antic& antic : kAntics) total += antic.weight;
    const Antic* chosen = kAntics;
    // Each antic passed takes its weight off the roll. A roll of 30 passes Tap (24), leaves 6, and
    // stops at DoubleTap (10). The roll is below the total, so the search cannot run off the
    // table.
    for (int roll = random.Below(total); roll >= chosen->weight; ++chosen) roll -= chosen->weight;
    (this->*chosen->plan)();
    // At least one frame follows each antic, since the wait after it may come out as none.
    script.push_back([this] { playtest.RunFrame(); });
    WaitUpTo(OneIn(2) ? kInstant : kMoment);
}

void Antics::Tap() {
    TapAt(targets.AnyButton());
}

void Antics::DoubleTap() {
    // Picked once, so that the second tap lands on the same spot even if the first has changed
    // what is there.
    const Vec2 point = targets.AnyButton();
    TapAt(point);
    WaitUpTo(OneIn(2) ? kInstant : kMoment);
    TapAt(point);
}

// The fingers lift in the same frame, so two buttons that rule each other out are both clicked.
void Antics::TwoFingerTap() {
    const std::array points{targets.AnyButton(), targets.AnyButton()};
    for (const Phase phase : {Phase::Down, Phase::Up}) {
        for (const int finger : {0, 1}) Touch(phase, points[finger], finger);
        WaitUpTo(kInstant);
    }
}

void Antics::SlipOff() {
    // Drawn in a statement of its own: the order in which arguments are evaluated is unspecified,
    // so two draws in one call could make a seed play differently under another compiler.
    const Vec2 from = targets.AnyButton();
    DragBetween(from, targets.AnyButton(), kMoment);
}

void Antics::Drag() {
    const Vec2 from = targets.AnyPoint();
    DragBetween(from, targets.AnyPoint(), kInstant);
}

void Antics::DragEgg() {
    const Vec2 from = targets.AnyPlace();
    DragBetween(from, targets.AnyPlace(), kInstant);
}

void Antics::Steer() {
    const Vec2 middle = Screen::Size() / 2.0f;
    // The reach is half the width of the screen: at 540 x 960 the finger starts at (270, 480) and
    // goes up to 270 pixels away.
    DragBetween(middle, middle + random.InUnitCircle() * middle.x, kWhile);
}

// As the crow flies, with no eye for walls or lava, and whatever is on the screen.
void Antics::Wander() {
    const Ref<Object> goal = targets.AnyLandmark();
    const Vec2 middle = Screen::Size() / 2.0f;
    const int finger = AnyFinger();
    Touch(Phase::Down, middle, finger);
    WaitUpTo(kInstant);
    // Puts in 0 to 299 copies of one step. Each looks up the snake when it runs, so the stick
    // follows the way to the goal as the snake moves.
    script.insert(script.end(), random.Below(2 * kWhile), [=, this] {
        const Maybe<Snake> snake = Snake::Find();
        const Vec2 way = goal && snake.IsSome() ? OnMap(goal->Position()) - OnMap(snake.Unwrap()) : Vec2();
        // The 1 avoids a division by zero and softens the stick close to the goal: at a distance
        // of 3 it is pushed 3/4 of 80, or 60 pixels.
        Input::Send(PointerEvent{Phase::Move, middle + way / (Length(way) + 1) * kStickPixels, finger});
        playtest.RunFrame();
    });
    Touch(Phase::Up, middle, finger);
}

// What comes next happens in the middle of a press or a drag.
void Antics::LeaveFingerDown() {
    const int finger = AnyFinger();
    Touch(Phase::Down, targets.AnyButton(), finger);
    WaitUpTo(kInstant);
    if (OneIn(2)) Touch(Phase::Move, targets.AnyPoint(), finger);
}

void Antics::PressKey() {
    const auto key = static_cast<Key>(random.Below(kKeys));
    Send(KeyEvent{key, true});
    WaitUpTo(kMoment);
    if (!OneIn(4)) Send(KeyEvent{key, false});
}

void Antics::RollWheel() {
    // The wheel event carries no point, so the mouse is moved first.
    Touch(Phase::Move, targets.AnyPoint(), PointerEvent::kMouse);
    Send(WheelEvent{random.Range(-kMoment, kMoment)});
}

void Antics::SkipVideo() {
    script.push_back([] { dynamic_cast<LocalPublisher&>(Services::GetPublisher()).SkipVideo(); });
}

void Antics::LoseFocus() {
    script.push_back([this] { playtest.GetGame().engine.SetFocus(false); });
    WaitUpTo(OneIn(2) ? kInstant : kWhile);
    if (OneIn(2)) SetClock();
    script.push_back([this] { playtest.GetGame().engine.SetFocus(true); });
}

// Undone in the reverse order, pause before focus, to keep the promise of IsBetweenAntics. No
// frame runs while the game is paused; only the clock may jump.
void Antics::GoAway() {
    Engine& engine = playtest.GetGame().engine;
    script.push_back([&engine] { engine.SetFocus(false); });
    script.push_back([&engine] { engine.SetPaused(true); });
    SetClock();
    script.push_back([&engine] { engine.SetPaused(false); });
    script.push_back([&engine] { engine.SetFocus(true); });
    Stutter();
}

void Antics::SetClock() {
    const float most = random.Pick(kClockJumps);
    const auto jump = static_cast<std::int64_t>(random.Range(-most, most));
    script.push_back([&time = playtest.launchTime, jump] {
        // Jumps add up over a long run. From 2450, a leap of a century forward stops at 2500.
        time = std::clamp(time + jump, *kEarliestDate.ToSeconds(), *kLatestDate.ToSeconds());
    });
}

// Frames that take no time at all, and frames that take far too long.
void Antics::Stutter() {
    for (int left = random.Below(kMoment); left > 0; --left) {
        const float seconds = OneIn(4) ? 0 : random.Range(0, 2 * Time::kLongestFrame);
        script.push_back([this, seconds] { playtest.RunFrame(seconds); });
    }
}

void Antics::Resize() {
    script.push_back([size = random.Pick(kScreenSizes)] { Screen::Instance().Resize(size, {}); });
}

void Antics::Idle() {
    WaitUpTo(kWhile);
}

// It gets to places that random taps seldom reach, such as the wheel behind a row of merges. Its go ends just
// as it reaches for a button.
void Antics::LetPlayerHaveAGo() {
    // Shared, because the script holds 600 copies of the step and all must count down the same
    // number. Once it reaches 0, the copies that are left return without running a frame.
    const auto turnsLeft = std::make_shared<int>(1 + random.Below(kMostTurnsInAGo));
    script.insert(script.end(), kLongestGo, [this, turnsLeft] {
        if (*turnsLeft == 0) return;
        const std::string before(playtest.Doing());
        playtest.PlayFrame();
        if (playtest.Doing() != before) --*turnsLeft;
    });
    script.push_back([this] { playtest.TakeOver(); });
}

void Antics::Send(const InputEvent& event) {
    script.push_back([event] { Input::Send(event); });
}

void Antics::Touch(Phase phase, Vec2 point, int finger) {
    Send(PointerEvent{phase, point, finger});
}

void Antics::TapAt(Vec2 point) {
    const int finger = AnyFinger();
    Touch(Phase::Down, point, finger);
    WaitUpTo(kInstant);
    Touch(Phase::Up, point, finger);
}

void Antics::DragBetween(Vec2 from, Vec2 to, int mostFramesHeld) {
    const int finger = AnyFinger();
    Touch(Phase::Down, from, finger);
    for (int move = 1; move <= kDragMoves; ++move) {
        WaitUpTo(kInstant);
        // The moves lie at 1/4, 2/4, 3/4 and the whole of the way, so the last is exactly on the
        // target: from 100 to 200 they are 125, 150, 175 and 200.
        Touch(Phase::Move, Lerp(from, to, static_cast<float>(move) / kDragMoves), finger);
    }
    WaitUpTo(mostFramesHeld);
    // One drag in twelve leaves its finger down.
    if (!OneIn(kMoment)) Touch(Phase::Up, to, finger);
}

void Antics::WaitUpTo(int frames) {
    // Below leaves out its bound, hence the 1: kInstant gives 0, 1 or 2 frames.
    script.insert(script.end(), random.Below(frames + 1), [this] { playtest.RunFrame(); });
}

int Antics::AnyFinger() {
    // This may be a finger that an earlier antic left down, and then it goes down twice without
    // lifting.
    return OneIn(2) ? PointerEvent::kMouse : random.Below(kFingers);
}

}  // namespace coil::playtest
