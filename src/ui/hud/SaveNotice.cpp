/*
 * Polls the state of the save in every late step, and touches the notice or its label only when
 * they differ from it.
 */
#include "ui/hud/SaveNotice.h"

#include "platform/scene/Object.h"
#include "platform/storage/Prefs.h"
#include "platform/ui/Graphics.h"

namespace coil {

void SaveNotice::LateStep() {
    const bool saving = Prefs::IsSaving();
    const bool shown = !saving || !Prefs::HasSpareCopy();
    if (notice->IsActive() != shown) notice->SetActive(shown);
    // When both troubles hold, the unsaved progress is the one reported.
    const std::string_view text = saving ? "No spare copy of the save" : "Progress is not being saved";
    if (shown && label->GetText() != text) label->SetText(text);
}

}  // namespace coil
