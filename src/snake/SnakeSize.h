#pragma once

#include <vector>

#include "platform/core/CallbackList.h"
#include "platform/core/Color.h"
#include "platform/scene/Object.h"
#include "platform/storage/PrefValue.h"

namespace coil {

class MeshRenderer;
class Snake;
class TubeRenderer;

// The belly. It holds the bones, shows how full it is along the tube, and sizes the head.
class SnakeSize : public Component {
public:
    // The head is this much longer than it is wide.
    static constexpr float kHeadStretch = 1.5f;

    int BoneCount() const { return static_cast<int>(bones.size()); }
    // Adds `space` bones that share `money` between them.
    void AddValue(int space, int money);
    void RemoveLast();
    // Brings back the bones that the last run ended with.
    void CheckSavedState();

    void UpdateSize();
    void UpdateVertexColors();
    void UpdateHead(Color32 newColor);
    void SceneManagerOnsceneLoaded(Scene& scene);

    void Wake() override;
    void Start() override;

    Ref<Snake> snake;
    Ref<MeshRenderer> snakeHead;
    float initialRadius = 0;
    // Added for each point, from the tail to the head.
    float incrementalRadius = 0;
    Color32 normalColor;
    Color32 eatingColor;
    SceneEvent<> onBoneChange;
    PrefValue<int> snakeBonesQuantity{"SnakeBonesQuantity"};
    // The coins that each bone pays. The last one in is the first one out.
    std::vector<int> bones;

private:
    void Append(int count, int value);
    void OnBonesChanged();
    float RadiusAt(int fromTail) const;
    float FillShare() const;
    int FilledPoints() const;

    Ref<TubeRenderer> _tube;
};

}  // namespace coil
