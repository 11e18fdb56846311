#include "playtest/run/Playtest.h"

#include "levels/LevelLoaderAsync.h"
#include "levels/LevelStructure.h"
#include "platform/core/ParseNumber.h"
#include "snake/Snake.h"
#include "snake/SnakeMovement.h"

namespace coil::playtest {
namespace {

constexpr float kStallSeconds = 240;
// A save can put a new snake in a level that has grown far beyond it, where the next crowd is minutes away.
// The time that it takes to walk the level's length and back again is not counted.
constexpr float kWalksWithoutProgress = 2;
constexpr float kSlowestSpeed = 1;
// A boost or a slope can carry the head a little further than its speed.
constexpr float kLongestStride = 2;
constexpr DateTime kFirstLaunch{2025, 3, 1, 9};
constexpr DateTime kLastLaunch{9000};

// A save that has been played goes on from the time that it last saw, as if the player had stepped out.
std::int64_t LaunchTime(PrefStore& store) {
    PrefStore::Table table = store.Load();
    const auto* text = std::get_if<std::string>(&table["OfflineEarnings"]);
    const std::int64_t lastSeen = text ? ParseNumber<std::int64_t>(*text).value_or(0) : 0;
    return std::clamp(lastSeen, *kFirstLaunch.ToSeconds(), *kLastLaunch.ToSeconds());
}

}  // namespace

Playtest::Playtest(EngineSetup setup, const Settings& settings)
    : launchTime(LaunchTime(*setup.store)),
      frameSeconds(1 / static_cast<float>(settings.fps)),
      photographer(settings.shots.empty() ? nullptr
                                          : std::make_unique<Photographer>(settings.shots, setup.screenSize)),
      game(WithOwnCalendar(std::move(setup))),
      player(settings.videos) {}

EngineSetup Playtest::WithOwnCalendar(EngineSetup setup) {
    setup.calendar = [this] { return launchTime + static_cast<std::int64_t>(secondsRun); };
    return setup;
}

void Playtest::PlayFrame() {
    if (!std::exchange(playerHasControl, true)) player.ChangeHands();
    player.Step();
    Advance(frameSeconds);
    if (photographer) photographer->Step(player.Doing());
    secondsWithoutProgress += frameSeconds;
    if (IsWalkingTheLevel(frameSeconds)) secondsExcused += frameSeconds;
    if (secondsWithoutProgress - secondsExcused > kStallSeconds) Stall();
}

void Playtest::RunFrame(float seconds) {
    TakeOver();
    Advance(seconds);
}

void Playtest::TakeOver() {
    if (std::exchange(playerHasControl, false)) player.ChangeHands();
}

void Playtest::Advance(float seconds) {
    game.engine.RunFrame(seconds);
    secondsRun += seconds;
    const int progressBefore = scorecard.Progress();
    if (const std::optional<LevelReport> report = scorecard.Step()) {
        ++levelsCompleted;
        onLevelCompleted.Raise(*report);
    }
    if (scorecard.Progress() != progressBefore) {
        secondsWithoutProgress = secondsExcused = reachWithoutProgress = 0;
    }
}

bool Playtest::IsWalkingTheLevel(float seconds) {
    const LevelLoaderAsync& loader = LevelLoaderAsync::Require();
    const Vec2 head = OnMap(Snake::Require().Owner().Position());
    const Vec2 from = std::exchange(lastHead, head);
    if (!loader.LevelReady()) return false;
    // Only the ground that the head has covered counts: time spent standing still, in menus or resting on
    // a safe spot is no walk. A jump between levels is no walk either.
    const float speed = std::max(Snake::Require().snakeMovement->speed, kSlowestSpeed);
    const float walked = std::min(Distance(from, head), kLongestStride * speed * seconds);
    reachWithoutProgress += walked;
    return walked > 0 && reachWithoutProgress <= kWalksWithoutProgress * loader.currentLevelStructure->Span();
}

void Playtest::Stall() {
    if (photographer) photographer->Shoot("stalled");
    throw Error("Stalled in level {}: no progress for {:.0f} s, last seen at \"{}\"",
                LevelLoaderAsync::Require().Level(), secondsWithoutProgress, player.Doing());
}

}  // namespace coil::playtest
