#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include "platform/core/Color.h"

namespace coil {

class Engine;

// Where a game is drawn: a resizable window, or a picture in memory that needs no display.
class Display {
public:
    enum class Kind { Window, Offscreen };

    // A drawn frame, without the bars.
    struct Pixels {
        Color32 At(glm::ivec2 screenPoint) const { return colors.at(screenPoint.y * size.x + screenPoint.x); }

        glm::ivec2 size;
        std::vector<Color32> colors;
    };

    // Throws an `Error` when there is no display, or an asset that drawing needs is missing or malformed.
    Display(Kind kind, Vec2 size);
    ~Display();

    // Runs and draws frames in real time, and passes on input, size, focus and pause, until the window is
    // closed or the process is asked to end. Then it tells the game to quit.
    void Play(Engine& engine);

    // Drivers finish compiling a shader only when it is first drawn with, which can hold up several frames.
    // This gets that over with for those that any level may need. `Play` calls it while the title is up.
    void WarmUp();
    // Draws the game as it is now, and returns how many draw calls that took.
    int Draw();
    // These two draw, and then hand over the picture or save it as a PNG file.
    Pixels Capture();
    void Screenshot(const std::filesystem::path& file);

private:
    struct Parts;
    std::unique_ptr<Parts> parts;
};

}  // namespace coil
