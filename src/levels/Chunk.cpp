/*
 * Stores a level piece's data before its OnInit hook runs, and ends the game in victory when a
 * player-tagged collider touches the finish piece.
 */
#include "levels/Chunk.h"

#include "foundation/BrenmarPlayer.h"
#include "foundation/GameManager.h"
#include "foundation/Tags.h"
#include "platform/physics/Collider.h"
#include "platform/render/ParticleEffect.h"

namespace coil {

Ref<Chunk> ChunkData::Chunk() const {
    return ChunkObject ? ChunkObject->Get<coil::Chunk>() : nullptr;
}

void ChunkData::AssignThumbnail() {
    // The callback runs first, so a ChunkObject that it sets is the one taken as thumbnail.
    if (OnUpdate) OnUpdate();
    if (ChunkObject) ChunkThumbnail = ChunkObject;
}

void Chunk::Init(ChunkData data) {
    _data = std::move(data);
    OnInit();
}

void FinishChunk::OnContactBegins(Collider& other) {
    if (!other.HasTag(tags::kPlayer)) return;
    if (const Ref<BrenmarPlayer> player = other.Owner().GetInParents<BrenmarPlayer>()) player->StopGame();
    ConfettiFx->Play();
    GameManager::Instance().Victory();
}

}  // namespace coil
