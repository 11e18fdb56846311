/*
 * Turns the economy's JSON into the tables the game looks things up in. Upgrade values and prices
 * come from polynomials of the row number, and cash from the cube of the level, so the files hold
 * a few coefficients instead of long lists. Input that would give an unusable table is reported
 * through `Fail` on the entry at fault.
 */
#include "content/economy/EconomyTuning.h"

#include "economy/rewards/ExtraCashData.h"
#include "economy/upgrades/UpgradeConfigData.h"
#include "platform/core/Json.h"

namespace coil {
namespace {

constexpr int kMostRows = 10'000;

// Coefficients go from the constant term upward and are folded from the last one back. For 2, 3, 1
// at n = 4 that is ((1 * 4) + 3) * 4 + 2 = 30. An empty list gives 0.
double Polynomial(const std::vector<Json>& coefficients, int n) {
    double sum = 0;
    for (auto term = coefficients.rbegin(); term != coefficients.rend(); ++term) {
        sum = sum * n + term->As<float>();
    }
    return sum;
}

// 0.07 is a hair more than that as a float, which must not tip a whole number over to the next.
double RoundUp(double value) {
    // So 7.0000001 stays 7 while 7.4 becomes 8. The price is that an excess of up to 0.001 is
    // dropped.
    constexpr double kHair = 0.001;
    return std::ceil(value - kHair);
}

double RoundToTwoDigits(double value) {
    // The step grows tenfold until the value is below 100 steps. For 12345 it ends at 1000, and
    // 12.345 rounds to 12, giving 12000. Values under 100 are rounded to a whole number.
    double step = 1;
    while (value >= 100 * step) step *= 10;
    return std::round(value / step) * step;
}

std::shared_ptr<ExtraCashData> ReadCashTable(const Json& cash, std::string_view reward) {
    const double factor = cash.Get<float>(reward);
    const int lastLevel = cash["lastLevel"].Count(kMostRows);
    auto table = std::make_shared<ExtraCashData>();
    // `lastLevel` has a row too, so the table holds one more row than that number. With a factor
    // of 5, level 6 gives 5 * 343 = 1715, rounded to 1700. The cube soon outgrows an int, hence
    // the doubles and `SaturatingInt`.
    for (int level = 0; level <= lastLevel; ++level) {
        const double size = level + 1;
        table->Data.push_back({level, SaturatingInt(RoundToTwoDigits(factor * size * size * size))});
    }
    return table;
}

ChestReward ReadChestReward(const Json& entry) {
    entry.AllowOnly({"type", "amount"});
    const auto& names = ChestReward::kTypeNames;
    const auto name = std::ranges::find(names, entry.Get<std::string>("type"));
    if (name == names.end()) entry["type"].Fail("no such reward");
    // The position of the name becomes the enum's value, so `kTypeNames` must keep the order of
    // `RewardType`. A missing amount counts as 0.
    return {static_cast<ChestReward::RewardType>(name - names.begin()), entry.Get("amount", 0)};
}

BoosterTimers ReadTimers(const Json& entry) {
    return {entry.Get<float>("first"), entry.Get<float>("shown"), entry.Get<float>("pause")};
}

std::vector<UpgradeConfig> ReadUpgradeTable(const Json& entry, const Json& price) {
    const std::vector<Json> values = entry["value"].Items();
    const std::vector<Json> prices = price.Items();
    const bool whole = entry.Get("roundUp", false);
    std::vector<UpgradeConfig> table;
    for (int n = 0, rows = entry["rows"].Count(kMostRows); n < rows; ++n) {
        const double value = Polynomial(values, n);
        // Checks the polynomial's own value, before any rounding.
        if (value <= 0) entry["value"].Fail("expected a value above 0 at every level");
        table.push_back(
            {static_cast<float>(whole ? RoundUp(value) : value), SaturatingInt(Polynomial(prices, n))});
    }
    return table;
}

}  // namespace

std::shared_ptr<UpgradeConfigData> ReadUpgrade(const Json& file, std::string_view option) {
    const Json entry = file[option];
    entry.AllowOnly({"id", "name", "video", "icon", "rows", "value", "roundUp"});
    auto data = std::make_shared<UpgradeConfigData>();
    data->ID = entry.Get<std::string>("id");
    data->RV_ID = entry.Get<std::string>("video");
    data->name = entry.Get<std::string>("name");
    data->icon = Sprite::Read(entry["icon"]);
    // The price belongs to the file and not to the option, so all options read from one file cost
    // the same at the same row.
    data->upgrade = ReadUpgradeTable(entry, file["price"]);
    return data;
}

RewardTuning RewardTuning::Read(const Json& file) {
    RewardTuning tuning{.offerCash = ReadCashTable(file["cash"], "offer"),
                        .chestCash = ReadCashTable(file["cash"], "chest"),
                        .boostSeconds = file.Get<float>("boostSeconds"),
                        .boosterOffer = ReadTimers(file["boosterOffer"]),
                        .cashOffer = ReadTimers(file["cashOffer"])};
    // The chest list is the one part filled after the initialiser, row by row in the file's order.
    for (const Json& entry : file["chests"].Items()) tuning.chests.push_back(ReadChestReward(entry));
    if (tuning.chests.empty()) file["chests"].Fail("expected at least one reward");
    return tuning;
}

}  // namespace coil
