#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace coil {

struct BoosterPickupsData;

struct FreeBoosterUsedData {
    explicit FreeBoosterUsedData(std::string id) : ID(std::move(id)) {}

    // A pickup's placement.
    std::string ID;
    bool Used = false;
};

// Which pickups have been had for free. An identifier that is not among them is an error.
struct BoosterPersistentData {
    explicit BoosterPersistentData(const BoosterPickupsData& pickups);

    bool HasUsed(std::string_view id) const { return BoosterUsedDatas[IndexOf(id)].Used; }
    void Use(std::string_view id) { BoosterUsedDatas[IndexOf(id)].Used = true; }
    // -1 when none is left.
    int GetIndexNextFreePickup() const;
    bool HasCompletedALlFreeBoosters() const { return GetIndexNextFreePickup() < 0; }

    std::vector<FreeBoosterUsedData> BoosterUsedDatas;

private:
    size_t IndexOf(std::string_view id) const;
};

}  // namespace coil
