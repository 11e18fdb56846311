/*
 * Frees SDL surfaces by ownership and finds their pixel rows.
 */
#pragma once

#include <memory>

#include <SDL_surface.h>

namespace coil {

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

template <class Pixel>
const Pixel* RowOf(const SDL_Surface& surface, int y) {
    // `pitch` counts bytes and may include padding, hence the char pointer.
    return reinterpret_cast<const Pixel*>(static_cast<const char*>(surface.pixels) + y * surface.pitch);
}

}  // namespace coil
