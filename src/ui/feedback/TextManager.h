#pragma once

#include <string_view>
#include <vector>

#include "platform/scene/SceneSingleton.h"
#include "platform/scene/Template.h"

namespace coil {

class ParticleEffect;
class Text;
class Tween;

// A text that stands in the world, faces the camera and plays a tween.
class TextPrefab : public Component {
public:
    void Setup(std::string_view label, Vec3 worldPosition, float size);
    bool IsAvailable() const;

    void FrameStep() override { FaceCamera(); }

    Ref<Text> text;
    Ref<Tween> tween;

private:
    void FaceCamera();
};

// Hands out texts whose tween has ended, and grows by ever larger steps when all are busy.
class TextPool : public Component {
public:
    void CreatePool();
    void IncreasePool();
    TextPrefab& GetAvailableTextPrefab();

    void Start() override { CreatePool(); }

    Template<TextPrefab> prefab;
    std::vector<Ref<TextPrefab>> instantiatedPrefabs;
    Ref<ParticleEffect> particle;
    // The copies that the next growth makes.
    int poolsize = 2;

private:
    Ref<TextPrefab> FirstAvailable() const;
};

class TextManager : public SceneSingleton<TextManager> {
public:
    void PlayText(std::string_view textString, Vec3 position, float size);

    Ref<TextPool> pool;
};

}  // namespace coil
