/*
 * Reads the SVG text of each icon once, at construction, and rasterises it through SDL_image at
 * whatever size is asked for later. The constructor also draws each icon very small and drops the
 * result, so that the check in `Rasterised` runs on all of them early.
 */
#include "platform/ui/paint/IconSet.h"

#include <SDL_image.h>

#include "platform/core/Assets.h"
#include "platform/core/Error.h"
#include "platform/ui/paint/Surface.h"

namespace coil {
namespace {

constexpr int kTrialPixels = 2;

std::string PathOf(const std::string& name) {
    return fmt::format("icons/{}.svg", name);
}

Surface Load(const std::string& svg, int pixels) {
    // The loader would draw whatever it finds before the cut in a truncated file.
    if (svg.find("</svg>") == std::string::npos) return nullptr;
    // The stream reads the string's own memory, and the loader does not close it.
    SDL_RWops* stream = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    Surface surface(IMG_LoadSizedSVG_RW(stream, pixels, pixels));
    SDL_RWclose(stream);
    return surface;
}

// Works in ints because a product can reach 255 * 255. Adding 127 rounds to the nearest: 200 at
// alpha 128 gives 25727 / 255 = 100.
glm::u8vec4 Premultiplied(glm::u8vec4 pixel) {
    return {(glm::ivec3(pixel) * static_cast<int>(pixel.a) + 127) / 255, pixel.a};
}

}  // namespace

ColorBitmap IconSet::Icon::Rasterised(int pixels) const {
    const Surface surface = Load(svg, pixels);
    if (!surface) throw Error("{} is not a well-formed SVG picture", PathOf(name));
    // Crops a surface that comes out larger than asked, which keeps the promised limit.
    ColorBitmap bitmap({std::min(surface->w, pixels), std::min(surface->h, pixels)});
    for (int y = 0; y < bitmap.size.y; ++y) {
        const auto* row = RowOf<glm::u8vec4>(*surface, y);
        std::transform(row, row + bitmap.size.x, &bitmap.At(0, y), Premultiplied);
    }
    return bitmap;
}

IconSet::IconSet() {
    for (const std::string& name : assets::List("icons")) {
        Icon& icon = icons[name] = {name, assets::ReadText(PathOf(name))};
        icon.soft = icon.svg.find(R"(class="soft")") != std::string::npos;
        icon.Rasterised(kTrialPixels);
    }
}

const IconSet::Icon& IconSet::Find(const Sprite& sprite) const {
    const auto found = icons.find(sprite.name);
    if (found == icons.end()) throw Error("The asset {} is missing", PathOf(sprite.name));
    return found->second;
}

}  // namespace coil
