#pragma once

#include <string>
#include <vector>

#include "platform/scene/Object.h"
#include "platform/storage/PrefValue.h"
#include "platform/ui/Sprite.h"

namespace coil {

class LevelStructure;
class ParticleEffect;

// A change of the map that happens once, at a share of the level's progress, and is remembered.
class LevelEvent : public Component {
public:
    // The progress bar has room for this many markers.
    static constexpr size_t kMostPerLevel = 3;

    bool Reached() const { return reached; }
    void SetReached(bool value) { reached = value; }

    // Restores the change if it has happened before.
    void Init(const LevelStructure& currentStructure, int eventIndex);
    // The change alone, with no fanfare.
    void InstantActivate();
    void ExecuteEvent();

    float percentage = 0;
    bool reached = false;
    std::vector<Ref<Object>> ObjectsToHide;
    std::vector<Ref<Object>> ObjectsToActivate;
    Sprite eventIconOn;
    Sprite eventIconOff;
    std::string description;
    // These two may be empty.
    Ref<Object> cameraTarget;
    Ref<ParticleEffect> appearFx;

private:
    PrefValue<bool> executedEvent;
};

}  // namespace coil
