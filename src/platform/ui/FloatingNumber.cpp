#include "platform/ui/FloatingNumber.h"

#include "platform/core/Time.h"
#include "platform/render/Camera.h"
#include "platform/scene/Roster.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/InSight.h"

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
    for (const Ref<Text> text : Owner().AllInChildren<Text>()) outlines.emplace_back(text, text->outline.a);
    KeepInView();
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

    const float fade = Clamp01((1 - sincePop / seconds) / (1 - kFadeStart));
    if (const Ref<CanvasGroup> group = Owner().Get<CanvasGroup>()) group->alpha = fade;
    // The dark rims are gone by the middle of the fade, and the letters fade on in their own colour
    // instead of turning grey.
    const float rims = Clamp01(2 * fade - 1);
    for (const auto& [text, outline] : outlines) {
        if (text) text->outline.a = outline * rims;
    }
    KeepInView();
}

void FloatingNumber::KeepInView() {
    const Ref<Camera> camera = Camera::Main();
    const Ref<WorldCanvas> canvas = Owner().Get<WorldCanvas>();
    if (keptInView == Vec2{} || !camera || !canvas) return;
    const Vec3 place = Owner().Position();
    const Vec3 screen = camera->WorldToScreen(place);
    if (!(screen.z > 0)) return;
    // At its full size, so that it does not slide about as it springs up.
    const Vec3 aside = camera->Owner().Rotation() * kRight * (canvas->unit * worldScale);
    const float pixelsPerUnit = Distance(Vec2(camera->WorldToScreen(place + aside)), Vec2(screen));
    const Vec2 half = keptInView * pixelsPerUnit / 2.0f;
    const Vec2 inView = KeptInSight({Vec2(screen) - half, Vec2(screen) + half}).Middle();
    if (inView != Vec2(screen)) Owner().SetPosition(camera->ScreenToWorld({inView, screen.z}));
}

}  // namespace coil
