#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/Renderer.h"

namespace coil {

// A character whose limbs swing in the vertex shader, so that a whole crowd of it is one draw call.
struct Figure {
    static constexpr size_t kMostLimbs = 8;
    static constexpr size_t kMostClips = 12;

    struct Limb {
        // In the figure's space, like the pivot that it turns about.
        MeshPtr mesh;
        Vec3 pivot{};
    };
    // A limb's Euler angles through a clip: rest + swing * sin(2 pi * (progress + phase)).
    struct Motion {
        Vec3 rest{};
        Vec3 swing{};
        float phase = 0;
    };
    struct Clip {
        std::string name;
        float seconds = 1;
        // The whole figure hops this high twice a cycle, and leans forward by so many degrees.
        float bounce = 0;
        float lean = 0;
        // One for each limb.
        std::vector<Motion> motions;
    };

    std::vector<Limb> limbs;
    std::vector<Clip> clips;
};

// Draws a figure in one of its looping clips, at first the first. No two are quite in step.
class FigureRenderer : public Renderer {
public:
    FigureRenderer(std::shared_ptr<const Figure> figure, MaterialPtr material);

    void CrossFade(std::string_view clip, float seconds);
    std::string_view CurrentClip() const;
    // A figure that is not animating is still drawn, and holds its pose.
    void SetAnimating(bool value);

    // Where the figure is in its current clip and in the one that it is leaving.
    struct Playback {
        size_t clip, lastClip;
        float progress, lastProgress;
        // The current clip's share of the pose.
        float weight;
    };
    Playback CurrentPlayback() const;
    const std::shared_ptr<const Figure>& GetFigure() const { return figure; }

    void OnEnabled() override { Roster<FigureRenderer>::Join(*this); }
    void OnDisabled() override { Roster<FigureRenderer>::Leave(*this); }

private:
    // Seconds of animation so far. The pose follows from it, so a figure needs no step.
    double Clock() const;
    float ProgressIn(size_t index) const;

    std::shared_ptr<const Figure> figure;
    size_t clip = 0;
    size_t lastClip = 0;
    double fadeStart = 0;
    float fadeSeconds = 0;
    float headStart;
    // While animating, how far the clock is behind the game's; otherwise, where it stopped.
    double clockMark = 0;
    bool animating = true;
};

}  // namespace coil
