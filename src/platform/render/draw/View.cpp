/*
 * Takes a snapshot of a camera, its light and its view edges, then answers visibility and size
 * questions from it and hands it to shader programs. The constructor does the derived work once,
 * so the tests for each ball are only a few dot products. Centers passed to those tests must
 * already have the origin subtracted.
 */
#include "platform/render/draw/View.h"

#include "platform/core/Screen.h"
#include "platform/core/Time.h"
#include "platform/render/Light.h"

namespace coil {
namespace {

constexpr Vec3 kToDefaultSun{-0.4f, 0.82f, -0.41f};
// To the right, up and ahead, as the camera sees it.
constexpr Vec3 kShineNormal{-0.42f, 0.4f, -0.815f};
// Above this height of the camera, the sea's glints grow to stay the same size on screen.
constexpr float kGlintHeight = 16;
// Shaders get the time as a float, which would grow coarse.
constexpr double kClockPeriod = 7200;

// When several lights are on layers that the camera sees, the last one in roster order wins. Null
// means none, and the constructor then falls back to the default sun.
const Light* LightOf(const View& view) {
    const Light* newest = nullptr;
    for (const Light* light : Roster<Light>::Members()) {
        if (view.Sees(*light)) newest = light;
    }
    return newest;
}

// Returns a power-of-two zoom and a blend towards the next one. Height 28 gives log2(1.75), about
// 0.81, so the zoom is 1 and the blend about 0.53; at 32 the zoom becomes 2 and the blend restarts
// at 0. Heights up to 16 give {1, 0}.
Vec2 GlintZoom(float height) {
    const float doublings = std::log2(std::max(height / kGlintHeight, 1.0f));
    return {std::exp2(std::floor(doublings)), glm::smoothstep(0.6f, 1.0f, glm::fract(doublings))};
}

}  // namespace

View::View(const Camera& camera)
    : camera(camera),
      origin(camera.Owner().Position()),
      right(camera.Owner().Rotation() * kRight),
      up(camera.Owner().Rotation() * kUp),
      ahead(camera.Owner().Forward()),
      viewProjection(camera.ViewProjection()) {
    const Light* light = LightOf(*this);
    toSun = light ? -light->Owner().Forward() : kToDefaultSun;
    sunColor = light ? light->color : Light::kDaylight;
    ambientColor = light ? light->ambient : Light::kDayShade;
    if (const Ref<Object> kept = camera.keptInSight) {
        sight = Vec4(kept->Position() - origin, camera.sightRadius * kept->Scale().x);
    }

    const Vec2 half = camera.HalfView();
    sides = {Unit(ahead * half.x + right), Unit(ahead * half.x - right), Unit(ahead * half.y + up),
             Unit(ahead * half.y - up)};
    // The whole height over half the view's slope, so that multiplying by a radius gives a
    // diameter. With 720 pixels and a half view of 0.5 this is 1440, and a ball of radius 1 at
    // depth 10 is 144 pixels wide.
    pixelsPerSlope = Screen::Size().y / half.y;
}

bool View::Reaches(Vec3 center, float radius) const {
    // The sides pass through the origin and their normals have unit length, so each dot product is
    // a signed distance. A ball is rejected only when it lies wholly outside one side; near a
    // corner it may pass without being visible.
    return std::ranges::all_of(sides, [&](Vec3 inward) { return glm::dot(inward, center) > -radius; });
}

float View::PixelsAcross(Vec3 center, float radius) const {
    // Depth is held to at least the radius, so a ball around or behind the camera counts as
    // pixelsPerSlope wide rather than huge or negative.
    return pixelsPerSlope * radius / std::max(glm::dot(center, ahead), radius);
}

void View::Use(const gl::Program& program) const {
    // Must come first, because the uniform calls below write to whichever program is in use.
    program.Use();
    program.Set("viewProjection", viewProjection);
    program.Set("cameraPosition", origin);
    program.Set("toCamera", -ahead);
    program.Set("shineNormal", glm::mat3(right, up, ahead) * Unit(kShineNormal));
    program.Set("toSun", toSun);
    program.Set("sunColor", sunColor);
    program.Set("ambientColor", ambientColor);
    program.Set("skyTop", camera.skyTop);
    program.Set("skyBottom", camera.skyBottom);
    program.Set("screenHeight", Screen::Size().y);
    program.Set("glintZoom", GlintZoom(origin.y));
    program.Set("sight", sight);
    program.Set("seconds", static_cast<float>(std::fmod(Time::Now(), kClockPeriod)));
}

}  // namespace coil
