/*
 * Turns tuning/meta.json into one MetaTuning. Read refuses unknown keys first, then takes the
 * single numbers, appends the eggs and the plan rows in file order, and last checks the rules that
 * need the finished values. A value that breaks one of those rules is reported through Fail on the
 * Json node it came from, so the message can point at the right place.
 */
#include "content/meta/MetaTuning.h"

#include "content/meta/BoardEgg.h"
#include "platform/core/Assets.h"
#include "platform/core/Json.h"

namespace coil {
namespace {

SingleLevel ReadPlanRow(const Json& row) {
    using enum OfferType;
    // The list covers both kinds of row, though booster and seconds are read just for a booster
    // prize.
    row.AllowOnly({"experience", "prize", "amount", "booster", "seconds"});
    const auto prize = row["prize"].OneOf<OfferType>({{"length", Length},
                                                      {"capacity", Capacity},
                                                      {"speed", Speed},
                                                      {"booster", Booster},
                                                      {"money", Money},
                                                      {"eggs", Eggs}});
    SingleLevel level{row["experience"].Positive(), prize, row["amount"].Positive()};
    // Leaving here lets rows with other prizes omit the booster's kind and time.
    if (prize != Booster) return level;
    level.TypeOfBoosterOffer = row["booster"].OneOf<BoosterType>({{"length", BoosterType::Length},
                                                                  {"capacity", BoosterType::Capacity},
                                                                  {"speed", BoosterType::Speed}});
    level.TimeOfBooster = row.Get<float>("seconds");
    return level;
}

}  // namespace

MetaTuning MetaTuning::Read() {
    const Json file = assets::ReadJson("tuning/meta.json");
    file.AllowOnly(
        {"eggs", "income", "tutorialEggs", "videoEggs", "bestEggOffer", "wheel", "repeating", "plan"});
    const Json income = file["income"], bestEgg = file["bestEggOffer"], wheel = file["wheel"];
    // Designated initialisers must keep the order of the declaration. The two lists are left out,
    // so they start empty.
    MetaTuning tuning{
        .incomePeriod = income["period"].Positive(),
        .awayShare = income["awayShare"].Positive(),
        .awayWithoutPanel = income.Get<int>("awayWithoutPanel"),
        .awayCap = income["awayCap"].Positive<int>(),
        .tutorialEggs = file["tutorialEggs"].Positive<int>(),
        .videoEggs = file["videoEggs"].Positive<int>(),
        .bestEggStays = bestEgg["stays"].Positive(),
        .bestEggPause = bestEgg["pause"].Positive(),
        .wheelTurns = wheel["turns"].Positive<int>(),
        .wheelSlowdown = wheel["slowdown"].Positive(),
        .repeatingPrizes = file["repeating"].Positive<int>(),
    };
    for (const Json& egg : file["eggs"].Items()) tuning.eggs.push_back(ReadBoardEgg(egg));
    for (const Json& row : file["plan"].Items()) tuning.plan.push_back(ReadPlanRow(row));
    // Time away is counted in periods of whole seconds.
    if (tuning.incomePeriod < 1) income["period"].Fail("expected at least 1");
    if (tuning.eggs.size() < 2) file["eggs"].Fail("expected at least two eggs");
    // With repeating at 5, a plan of 4 rows fails and one of 5 passes. ssize is signed, like the
    // count beside it.
    if (std::ssize(tuning.plan) < tuning.repeatingPrizes) file["repeating"].Fail("the plan has fewer rows");
    return tuning;
}

}  // namespace coil
