#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "economy/chests/Chest.h"
#include "platform/core/Calendar.h"

namespace coil {

// The player's chests, oldest first, and the form in which they are saved.
struct ChestInventory {
    static constexpr const char* kKey = "ChestInventory";

    // Throws an `Error` when the text is no such record. One without a readable time counts as saved now.
    static ChestInventory FromJson(std::string_view text);
    std::string ToJson() const;

    std::vector<std::shared_ptr<Chest>> chests;
    DateTime lastTimeSaved = Calendar::Now();
};

}  // namespace coil
