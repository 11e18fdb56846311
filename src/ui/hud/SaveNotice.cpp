#include "ui/hud/SaveNotice.h"

#include "platform/scene/Object.h"
#include "platform/storage/Prefs.h"

namespace coil {

void SaveNotice::LateStep() {
    const bool shown = !Prefs::IsSaving();
    if (notice->IsActive() != shown) notice->SetActive(shown);
}

}  // namespace coil
