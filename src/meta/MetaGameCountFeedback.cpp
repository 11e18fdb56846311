/*
 * Shows the number of collected eggs, read afresh each frame, and hides the badge while there are
 * none.
 */
#include "meta/MetaGameCountFeedback.h"

#include "meta/MetaGameManager.h"
#include "meta/SpawnController.h"
#include "platform/ui/Graphics.h"

namespace coil {

void MetaGameCountFeedback::FrameStep() {
    const int count = MetaGameManager::Current->Owner().Get<SpawnController>()->GetCollectedEggsAmount();
    obj->SetActive(count > 0);
    number->SetText(std::to_string(count));
}

}  // namespace coil
