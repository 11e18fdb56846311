#include "content/meta/MetaTuning.h"

#include "content/meta/BoardEgg.h"
#include "content/meta/ReadChoice.h"
#include "platform/core/Assets.h"

namespace coil {
namespace {

template <class T>
T Positive(const Json& number) {
    const T value = number.As<T>();
    if (value <= 0) number.Fail("must be above 0");
    return value;
}

SingleLevel ReadPlanRow(const Json& row) {
    using enum OfferType;
    row.AllowOnly({"experience", "prize", "amount", "booster", "seconds"});
    const auto prize = ReadChoice<OfferType>(row["prize"], {{"length", Length}, {"capacity", Capacity},
        {"speed", Speed}, {"booster", Booster}, {"money", Money}, {"eggs", Eggs}});
    SingleLevel level{Positive<float>(row["experience"]), prize, Positive<float>(row["amount"])};
    if (prize != Booster) return level;
    level.TypeOfBoosterOffer = ReadChoice<BoosterType>(row["booster"], {{"length", BoosterType::Length},
        {"capacity", BoosterType::Capacity}, {"speed", BoosterType::Speed}});
    level.TimeOfBooster = row.Get<float>("seconds");
    return level;
}

}  // namespace

MetaTuning MetaTuning::Read() {
    const Json file = assets::ReadJson("tuning/meta.json");
    MetaTuning tuning{
        .incomePeriod = Positive<float>(file["income"]["period"]),
        .awayShare = file["income"].Get<float>("awayShare"),
        .awayWithoutPanel = file["income"].Get<int>("awayWithoutPanel"),
        .awayCap = file["income"].Get<int>("awayCap"),
        .tutorialEggs = Positive<int>(file["tutorialEggs"]),
        .videoEggs = Positive<int>(file["videoEggs"]),
        .bestEggStays = file["bestEggOffer"].Get<float>("stays"),
        .bestEggPause = file["bestEggOffer"].Get<float>("pause"),
        .wheelTurns = Positive<int>(file["wheel"]["turns"]),
        .wheelSlowdown = Positive<float>(file["wheel"]["slowdown"]),
        .repeatingPrizes = Positive<int>(file["repeating"]),
    };
    for (const Json& egg : file["eggs"].Items()) tuning.eggs.push_back(ReadBoardEgg(egg));
    for (const Json& row : file["plan"].Items()) tuning.plan.push_back(ReadPlanRow(row));
    if (tuning.eggs.size() < 2) file["eggs"].Fail("needs at least two eggs");
    if (std::ssize(tuning.plan) < tuning.repeatingPrizes) file["repeating"].Fail("is more than the plan has");
    return tuning;
}

}  // namespace coil
