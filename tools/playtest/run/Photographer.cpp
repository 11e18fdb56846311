#include "playtest/run/Photographer.h"

#include "levels/LevelLoaderAsync.h"
#include "platform/core/Time.h"

namespace coil::playtest {
namespace {

// By then the hand has caught up with the decision, and a panel has come in.
constexpr float kShutterSeconds = 0.3f;

}  // namespace

Photographer::Photographer(std::filesystem::path folder, Vec2 size)
    : folder(std::move(folder)), display(Display::Kind::Offscreen, size) {
    std::filesystem::create_directories(this->folder);
}

void Photographer::Step(std::string_view doing) {
    if (doing != current) {
        current = doing;
        since = Time::RealNow();
    }
    if (!doing.empty() && Time::RealNow() > since + kShutterSeconds) Shoot(doing);
}

void Photographer::Shoot(std::string_view moment) {
    const std::string name = fmt::format("level-{:02}-{}.png", LevelLoaderAsync::Require().Level(), moment);
    if (taken.insert(name).second) display.Screenshot(folder / name);
}

}  // namespace coil::playtest
