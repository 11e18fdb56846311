#include "platform/ui/paint/Atlas.h"

#include <array>

#include "platform/core/Time.h"

namespace coil {
namespace {

constexpr int kFirstSide = 2048;
constexpr int kLargestSide = 4096;
// A full texture mostly holds pictures that are no longer shown, and clearing it is cheaper than growing
// it. It grows only when it fills again within so many seconds.
constexpr double kShortestUse = 3;
// Pictures are drawn with one texel of their border, and filtering reads one more.
constexpr int kBorder = 2;
// A shelf takes pictures down to this share of its height.
constexpr float kLeastShelfUse = 0.7f;

// The largest leaves room for four borders, so that two by two fit into the first texture.
constexpr std::array kIconSizes{8, 16, 24, 32, 48, 64, 96, 128, 180, 256, 360, 512, 720, 1020};
// Filtering blurs a picture that is drawn at its own size between pixels, which shows on small ones.
constexpr float kSmallIcon = 180;
constexpr float kOversampling = 1.35f;
// Backdrops and glows fill the screen. At that size each would hold up five frames, and take a quarter of
// the texture.
constexpr float kLargestSoftIcon = 256;

int IconSizeFor(float pixels) {
    const float wanted = std::max(pixels, std::min(pixels * kOversampling, kSmallIcon));
    return *std::lower_bound(kIconSizes.begin(), kIconSizes.end() - 1, wanted);
}

ColorBitmap InAllChannels(const GrayBitmap& gray) {
    ColorBitmap bitmap(gray.size);
    std::ranges::transform(gray.pixels, bitmap.pixels.begin(),
                           [](std::uint8_t value) { return glm::u8vec4(value); });
    return bitmap;
}

ColorBitmap WithBorder(const ColorBitmap& picture) {
    ColorBitmap bordered(picture.size + 2 * kBorder, glm::u8vec4(0));
    for (int y = 0; y < picture.size.y; ++y) {
        std::copy_n(&picture.At(0, y), picture.size.x, &bordered.At(kBorder, kBorder + y));
    }
    return bordered;
}

}  // namespace

Atlas::Atlas() : side(kFirstSide), texture(side, side) {}

Area Atlas::PlaceOf(const Sprite& sprite, float pixels) {
    const IconSet::Icon& icon = icons.Find(sprite);
    if (icon.soft) pixels = std::min(pixels, kLargestSoftIcon);
    const auto [entry, isNew] = iconPlaces[&icon].try_emplace(IconSizeFor(pixels));
    if (isNew && !full) entry->second = Add(icon.Rasterised(entry->first));
    return entry->second;
}

Area Atlas::PlaceOf(const Glyph& glyph) {
    const auto [entry, isNew] = glyphPlaces.try_emplace(&glyph);
    if (isNew) entry->second = Add(InAllChannels(glyph.field));
    return entry->second;
}

bool Atlas::Grow() {
    GLint deviceLimit = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &deviceLimit);
    if (side >= std::min(kLargestSide, deviceLimit)) return false;
    gl::Texture larger(2 * side, 2 * side);
    larger.CopyFrom(texture, side, side);
    texture = std::move(larger);
    side *= 2;
    return true;
}

void Atlas::Clear() {
    shelves.clear();
    iconPlaces.clear();
    glyphPlaces.clear();
    full = false;
    lastCleared = Time::RealNow();
}

Area Atlas::Add(const ColorBitmap& picture) {
    const ColorBitmap bordered = WithBorder(picture);
    Shelf* shelf = ShelfFor(bordered.size);
    if (!shelf && Time::RealNow() < lastCleared + kShortestUse && Grow()) shelf = ShelfFor(bordered.size);
    if (!shelf) {
        full = true;
        return {};
    }
    texture.Write(shelf->used, shelf->top, bordered.size.x, bordered.size.y, bordered.pixels.data());
    const Vec2 topLeft(shelf->used + kBorder, shelf->top + kBorder);
    shelf->used += bordered.size.x;
    return {topLeft + Vec2(0, picture.size.y), topLeft + Vec2(picture.size.x, 0)};
}

Atlas::Shelf* Atlas::ShelfFor(glm::ivec2 size) {
    for (Shelf& shelf : shelves) {
        const bool suits = size.y <= shelf.height && size.y >= kLeastShelfUse * shelf.height;
        if (suits && shelf.used + size.x <= side) return &shelf;
    }
    const int top = shelves.empty() ? 0 : shelves.back().top + shelves.back().height;
    return top + size.y <= side ? &shelves.emplace_back(Shelf{top, size.y, 0}) : nullptr;
}

}  // namespace coil
