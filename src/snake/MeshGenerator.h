#pragma once

#include <span>
#include <vector>

#include "platform/core/CallbackList.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/scene/Object.h"

namespace coil {

class MeshCollider;
class MeshRenderer;
class ParticleEffect;
class SnakeBody;

// The area inside a closed loop: for a moment it bites, collects and breaks whatever is in it, and
// flashes. Its object stays at the world's origin, because its mesh is made of world points.
class MeshGenerator : public Component {
public:
    // Captures what the segments ahead of segment `number` enclose.
    void GenerateMesh(std::span<const Ref<SnakeBody>> bodyList, int number);
    void Generate();
    void DestroyCollider();

    void FrameStep() override;
    void OnContactBegins(Collider& other) override;
    void OnContactLasts(Collider& other) override;

    MaterialPtr _newMeshMaterial;
    Ref<MeshCollider> _meshCollider;
    Ref<MeshRenderer> _meshFilter;
    float timeToDisappear = 0.5f;
    // Played at each capture, and when its bites are reported.
    Ref<ParticleEffect> ps;
    Ref<ParticleEffect> ps2;
    // Bites and boss hits since the last report, and the seconds until the next.
    int ateHumans = 0;
    float cooldown = 0;
    SceneEvent<int> OnSimultaneosEat;

private:
    void Bite(Object& caught, Vec3 refusalOffset);
    void CountBite();
    void ReportBites();
    void FadeFlash();
    void FitToLoop(ParticleEffect& effect) const;

    std::vector<Vec3> _vertices;
    MeshPtr _mesh;
    float _transparent = 1;
    Ref<MeshCollider> _prevCollider;
};

}  // namespace coil
