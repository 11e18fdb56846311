#pragma once

#include <cstdint>

#include "platform/core/CallbackList.h"
#include "platform/scene/Object.h"

namespace coil {

class Image;

// Clicked by a press and a release inside its `Rect`. It is drawn squashed while it is held.
class Button : public Component {
public:
    // One that has just appeared, moved, or changed which of its parts it shows takes no tap for so long:
    // a tap aimed at what was there never takes what replaced it.
    static constexpr float kSettleSeconds = 0.3f;

    CallbackList<> onClick;
    // One that is not still blocks the pointer.
    bool interactable = true;

    void SetHeld(bool value);
    // The factor by which it is drawn smaller or, as it springs back, bigger.
    float Squash() const;

    // The router tells it once a frame, while it takes presses, where the middle of its `Rect` lies on
    // the canvas.
    void Seen(Vec2 middle);
    // It was seen in this frame, and has stood with its middle here, showing the parts that it shows now,
    // for long enough.
    bool IsSettled(Vec2 middle) const;

private:
    // One bit for each of its children that is active.
    std::uint64_t Parts() const;

    bool held = false;
    double changeTime = 0;
    float squashAtChange = 1;
    // As it was last seen.
    Vec2 middle{};
    std::uint64_t parts = 0;
    std::int64_t seenFrame = -1;
    double settlesAt = 0;
};

// Shows a value from 0 to 1 as the fill of an image.
class Slider : public Component {
public:
    float Value() const;
    void SetValue(float value);

    void Start() override;

    Ref<Image> fill;

private:
    float value = 0;
};

// Clips its children to its `Rect`, and lets a drag or the mouse wheel move `content`, a child whose
// anchor and pivot are at the top, up and down. A drag that starts on a button does not click it.
class ScrollView : public Component {
public:
    // 1 at the top of the content, 0 at its bottom.
    void SetVerticalPosition(float value);

    // Once a frame while a finger holds the content; `distance` is in canvas units, upward.
    void Drag(float distance);
    void Roll(float wheelNotches);
    bool IsGliding() const;

    void FrameStep() override;
    void OnDisabled() override;

    Ref<Object> content;

private:
    // How far the content has moved up, and how far it can.
    float Offset() const;
    void SetOffset(float offset);
    float Range() const;

    float velocity = 0;
    bool dragged = false;
};

}  // namespace coil
