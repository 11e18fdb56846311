#pragma once

#include <string_view>

#include "platform/core/Error.h"

namespace coil {

// Warns that the text saved under the key cannot be read, and copies it to "<key>.unreadable", from where
// it may yet be rescued by hand.
void SetRecordAside(std::string_view key, const Error& failure);

}  // namespace coil
