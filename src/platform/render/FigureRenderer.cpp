/*
 * Works out from a clock alone which clips a figure shows and how far along they are. CrossFade
 * notes when a change began, and CurrentPlayback derives progress and blend from that when asked.
 * Both go by Clock, so a figure that stops animating holds its fade too.
 */
#include "platform/render/FigureRenderer.h"

#include "platform/core/Error.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"

namespace coil {

FigureRenderer::FigureRenderer(std::shared_ptr<const Figure> shape, MaterialPtr look)
    : figure(std::move(shape)), headStart(RandomStream(Id().slot).Value()) {
    material = std::move(look);
    if (figure->limbs.size() > Figure::kMostLimbs || figure->clips.size() > Figure::kMostClips) {
        throw Error("A figure has at most {} limbs and {} clips", Figure::kMostLimbs, Figure::kMostClips);
    }
}

void FigureRenderer::CrossFade(std::string_view name, float seconds) {
    if (name == CurrentClip()) return;
    const auto found = std::ranges::find(figure->clips, name, &Figure::Clip::name);
    if (found == figure->clips.end()) throw Error("The figure has no clip \"{}\"", name);
    // An unknown name has thrown by now, so a failed call leaves the playback as it was.
    lastClip = clip;
    clip = static_cast<size_t>(found - figure->clips.begin());
    fadeStart = Clock();
    fadeSeconds = seconds;
}

std::string_view FigureRenderer::CurrentClip() const {
    return figure->clips.empty() ? std::string_view() : figure->clips[clip].name;
}

void FigureRenderer::SetAnimating(bool value) {
    if (animating == value) return;
    animating = value;
    // One formula serves both ways. With a mark of 10, stopping at 25 stores the clock, 15;
    // resuming at 40 stores 25, and the clock goes on from 15.
    clockMark = Time::Now() - clockMark;
}

FigureRenderer::Playback FigureRenderer::CurrentPlayback() const {
    if (figure->clips.empty()) return {0, 0, 0, 0, 1};
    const float weight = fadeSeconds > 0 ? Clamp01(static_cast<float>(Clock() - fadeStart) / fadeSeconds) : 1;
    return {clip, lastClip, ProgressIn(clip), ProgressIn(lastClip), weight};
}

double FigureRenderer::Clock() const {
    return animating ? Time::Now() - clockMark : clockMark;
}

float FigureRenderer::ProgressIn(size_t index) const {
    const float seconds = figure->clips[index].seconds;
    // With a clip of 2 seconds, a clock of 5 and a head start of 0.25, this is the fraction of
    // 2.75, or 0.75.
    return seconds > 0 ? static_cast<float>(glm::fract(Clock() / seconds + headStart)) : 0;
}

}  // namespace coil
