#pragma once

#include <string>
#include <vector>

#include "platform/scene/Object.h"

namespace coil {

class Text;

// Sits with a `WorldCanvas` and a `CanvasGroup`: pops up, rises, fades and destroys its object.
// Numbers of one kind that appear close together add up into one, and those without a number
// (no `label`) keep one another from piling up.
class FloatingNumber : public Component {
public:
    void SetNumber(int value);
    int Number() const;

    void Start() override;
    void FrameStep() override;
    void OnEnabled() override;
    void OnDisabled() override;

    Ref<Text> label;
    std::string prefix = "+";
    float seconds = 1;
    // In the object's scales.
    float rise = 1;
    // It takes in those that appear this soon after it last grew, and within so many text heights on the map.
    float gatherSeconds = 0.3f;
    float gatherReach = 1.6f;
    // In its own canvas units, about its origin: so much of it slides back onto the screen when it would
    // leave it, or come under the interface.
    Vec2 keptInView{};

private:
    bool Absorbs(const FloatingNumber& newcomer) const;
    void Absorb(const FloatingNumber& newcomer);
    Vec3 Origin() const;
    void Animate();
    void KeepInView();

    int number = 0;
    int absorbed = 0;
    bool floating = false;
    float age = 0;
    // Since it appeared or last grew.
    float sincePop = 0;
    float risen = 0;
    Vec3 restScale{1};
    float worldScale = 1;
    // The texts on it, with the strength of their outlines.
    std::vector<std::pair<Ref<Text>, float>> outlines;
};

}  // namespace coil
