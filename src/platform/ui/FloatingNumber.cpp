#include "platform/ui/FloatingNumber.h"

#include "platform/core/Time.h"
#include "platform/scene/Roster.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphics.h"

namespace coil {
namespace {

// Shares of the lifetime.
constexpr float kFadeStart = 0.65f;
constexpr float kLoneUntil = 0.7f;

// It springs out from nothing, and swells each time it grows.
constexpr float kSpringRate = 13;
constexpr float kSpringRadiansPerSecond = 22;
constexpr float kSwell = 0.25f;
constexpr float kGrowthPerNumber = 0.05f;
constexpr float kMostGrowth = 0.4f;

// At most four digits, so that it is read at a glance: 9999, 12.3K, 123K, 1.23M.
std::string Shortened(int value) {
    double amount = value;
    if (std::abs(amount) < 10'000) return std::to_string(value);
    const char* unit = "KMB";
    for (amount /= 1000; std::abs(amount) >= 999.5; amount /= 1000) ++unit;
    return fmt::format("{:.3g}{}", amount, *unit);
}

float Spring(float seconds) {
    return std::exp(-kSpringRate * seconds) * std::cos(kSpringRadiansPerSecond * seconds);
}

}  // namespace

void FloatingNumber::SetNumber(int value) {
    number = value;
    if (label) label->SetText(prefix + Shortened(value));
}

int FloatingNumber::Number() const {
    return number;
}

// By now whoever made it has given it its place, size and number.
void FloatingNumber::Start() {
    for (FloatingNumber* other : Roster<FloatingNumber>::Members()) {
        if (!other->Absorbs(*this)) continue;
        other->Absorb(*this);
        Owner().SetActive(false);
        Owner().Destroy();
        return;
    }
    floating = true;
    restScale = Owner().LocalScale();
    worldScale = Owner().Scale().y;
}

void FloatingNumber::FrameStep() {
    age += Time::Delta();
    sincePop += Time::Delta();
    if (sincePop < seconds) {
        Animate();
    } else {
        Owner().Destroy();
    }
}

void FloatingNumber::OnEnabled() {
    Roster<FloatingNumber>::Join(*this);
    // Unseen until it is known not to join another.
    if (const Ref<CanvasGroup> group = Owner().Get<CanvasGroup>()) group->alpha = 0;
}

void FloatingNumber::OnDisabled() {
    Roster<FloatingNumber>::Leave(*this);
}

bool FloatingNumber::Absorbs(const FloatingNumber& newcomer) const {
    if (!floating || sincePop >= seconds * kLoneUntil || Owner().Name() != newcomer.Owner().Name()) {
        return false;
    }
    if (!label) return true;
    const Ref<WorldCanvas> canvas = Owner().Get<WorldCanvas>();
    const float textHeight = worldScale * (canvas ? label->size * canvas->unit : 1);
    const float apart = Distance(OnMap(Origin()), OnMap(newcomer.Origin()));
    return sincePop < gatherSeconds && apart <= gatherReach * textHeight;
}

void FloatingNumber::Absorb(const FloatingNumber& newcomer) {
    if (!label) return;
    SetNumber(SaturatingAdd(number, newcomer.number));
    // It keeps low, or a tall pile would carry it off the screen.
    const float height = std::min(Origin().y, newcomer.Origin().y);
    Owner().SetPosition(OnGround(OnMap(newcomer.Origin()), height + risen));
    ++absorbed;
    sincePop = 0;
}

Vec3 FloatingNumber::Origin() const {
    return Owner().Position() - kUp * risen;
}

void FloatingNumber::Animate() {
    const float left = 1 - Clamp01(age / seconds);
    const float height = rise * worldScale * (1 - left * left * left);
    Owner().SetPosition(Origin() + kUp * height);
    risen = height;

    const float growth = std::min(kMostGrowth, kGrowthPerNumber * static_cast<float>(absorbed));
    const float swell = absorbed > 0 ? kSwell * Spring(sincePop) : 0;
    Owner().SetLocalScale(restScale * (1 - Spring(age)) * (1 + growth + swell));

    if (const Ref<CanvasGroup> group = Owner().Get<CanvasGroup>()) {
        group->alpha = Clamp01((1 - sincePop / seconds) / (1 - kFadeStart));
    }
}

}  // namespace coil
