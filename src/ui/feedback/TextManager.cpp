/*
 * PlayText takes a free copy from the pool and sets it up, which starts its tween. The running
 * tween is what marks the copy as taken. Once it ends the copy is free again, with no call to hand
 * it back.
 */
#include "ui/feedback/TextManager.h"

#include "platform/anim/Tween.h"
#include "platform/render/Camera.h"
#include "platform/ui/Graphics.h"

namespace coil {

void TextPrefab::Setup(std::string_view label, Vec3 worldPosition, float size) {
    Owner().SetPosition(worldPosition);
    text->SetText(label);
    text->size = size;
    tween->PlayFrom(0);
    FaceCamera();
}

bool TextPrefab::IsAvailable() const {
    return !tween->IsPlaying();
}

void TextPrefab::FaceCamera() {
    if (const Ref<Camera> camera = Camera::Main()) Owner().SetForward(camera->Owner().Forward());
}

void TextPool::CreatePool() {
    for (int i = 0; i < poolsize; ++i) {
        TextPrefab& copy = prefab.Copy({.parent = Owner()});
        copy.Owner().SetActive(false);
        instantiatedPrefabs.emplace_back(copy);
    }
}

void TextPool::IncreasePool() {
    // The copies are made before the doubling, so the total goes 2, 4, 8, 16.
    CreatePool();
    poolsize *= 2;
}

TextPrefab& TextPool::GetAvailableTextPrefab() {
    if (!FirstAvailable()) IncreasePool();
    // The copy counts as available until its Setup plays the tween, so a second call before that
    // gets the same one.
    TextPrefab& free = *FirstAvailable();
    free.Owner().SetActive(true);
    return free;
}

Ref<TextPrefab> TextPool::FirstAvailable() const {
    for (const Ref<TextPrefab> copy : instantiatedPrefabs) {
        if (copy->IsAvailable()) return copy;
    }
    return {};
}

void TextManager::PlayText(std::string_view textString, Vec3 position, float size) {
    pool->GetAvailableTextPrefab().Setup(textString, position, size);
}

}  // namespace coil
