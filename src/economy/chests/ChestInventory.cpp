/*
 * Turns the chests into JSON and back, with the moment of saving beside their remaining times. A
 * broken chest makes the whole reading fail, while a broken date falls back to now.
 */
#include "economy/chests/ChestInventory.h"

#include <cstdio>

#include "platform/core/Error.h"
#include "platform/core/Json.h"

namespace coil {
namespace {

// A bad date is no reason to give up the chests beside it.
std::optional<DateTime> ReadSaveTime(const Json& record) try {
    DateTime t;
    const int fields =
        std::sscanf(record.Get<std::string>("lastTimeSaved").c_str(), "%4d-%2d-%2dT%2d:%2d:%2d", &t.year,
                    &t.month, &t.day, &t.hour, &t.minute, &t.second);
    // A text cut off after the minutes fills five fields and is refused.
    return fields == 6 && t.ToSeconds() ? std::optional(t) : std::nullopt;
} catch (const Error&) {
    return std::nullopt;
}

}  // namespace

ChestInventory ChestInventory::FromJson(std::string_view text) {
    const Json record = Json::Parse(text, kKey);
    ChestInventory inventory;
    for (const Json& entry : record["chests"].Items()) {
        const Chest chest{entry.Get<float>("time")};
        // NaN would pass the cap in ChestManager, where std::min(NaN, 120) gives NaN, and such a
        // chest would never open.
        if (!std::isfinite(chest.time)) entry.Fail("the time is out of range");
        inventory.chests.push_back(std::make_shared<Chest>(chest));
    }
    inventory.lastTimeSaved = ReadSaveTime(record).value_or(inventory.lastTimeSaved);
    return inventory;
}

std::string ChestInventory::ToJson() const {
    Json list = Json::List();
    for (const auto& chest : chests) list.Append(Json::Record().Set("time", chest->time));
    return Json::Record().Set("chests", list).Set("lastTimeSaved", lastTimeSaved.ToText()).Dump();
}

}  // namespace coil
