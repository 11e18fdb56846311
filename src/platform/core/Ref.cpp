/*
 * Keeps a generation for each slot, by which handles tell whether their target lives. A new
 * Tracked takes a free slot at its current generation; its destructor raises that generation, so
 * old handles stop matching, and frees the slot.
 */
#include "platform/core/Ref.h"

#include <string>
#include <vector>

#include "platform/core/Error.h"
#include "platform/core/TypeName.h"

namespace coil {
namespace {

constexpr std::uint32_t kFirstGeneration = 1;

// The table outlives every game, so a static handle into an earlier game simply reads as empty.
struct SlotTable {
    std::vector<std::uint32_t> generations{kFirstGeneration};
    std::vector<std::uint32_t> free;
};

SlotTable& Slots() {
    static SlotTable table;
    return table;
}

}  // namespace

// Lets a default id read as empty before the table exists: its generation 0 differs from 1.
const std::uint32_t* TrackingId::generations = &kFirstGeneration;

Tracked::Tracked() {
    SlotTable& table = Slots();
    if (table.free.empty()) {
        table.free.push_back(static_cast<std::uint32_t>(table.generations.size()));
        table.generations.push_back(kFirstGeneration);
        // Growth may move the vector's storage, so the pointer that IsAlive reads is set again.
        TrackingId::generations = table.generations.data();
    }
    id = {table.free.back(), table.generations[table.free.back()]};
    table.free.pop_back();
}

Tracked::~Tracked() {
    ++Slots().generations[id.slot];
    Slots().free.push_back(id.slot);
}

void FailMissing(const std::type_info& pointerType) {
    std::string name = TypeName(pointerType);
    name.pop_back();
    throw Error("The {} needed here is missing", name);
}

}  // namespace coil
