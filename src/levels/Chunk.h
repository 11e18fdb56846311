#pragma once

#include <functional>

#include "platform/scene/Object.h"

// The makings of a level that is put together from pieces. No level uses them yet.
namespace coil {

class Chunk;
class ParticleEffect;

struct ChunkData {
    Ref<coil::Chunk> Chunk() const;
    void AssignThumbnail();

    std::function<void()> OnUpdate;
    Ref<Object> ChunkObject;
    Ref<Object> ChunkThumbnail;
};

class Chunk : public Component {
public:
    void Init(ChunkData data);

    // The path through the piece.
    Ref<Component> spline;

protected:
    virtual void OnInit() {}

    ChunkData _data;
};

// The last piece: touching it wins the game.
class FinishChunk : public Chunk {
public:
    void OnContactBegins(Collider& other) override;

    Ref<ParticleEffect> ConfettiFx;

private:
    void OnInit() override {}
};

}  // namespace coil
