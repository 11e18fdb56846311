/*
 * Preserves text that failed to load, leaving the original in place.
 */
#include "economy/UnreadableRecord.h"

#include "platform/core/Log.h"
#include "platform/storage/Prefs.h"

namespace coil {

void SetRecordAside(std::string_view key, const Error& failure) {
    Log::Warning("The saved {} cannot be read, and is set aside: {}", key, failure.what());
    // A later failure of the same key overwrites this copy.
    Prefs::SetString(fmt::format("{}.unreadable", key), Prefs::GetString(key));
}

}  // namespace coil
