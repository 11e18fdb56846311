/*
 * Holds the meta game's numbers, egg templates and prize plan as plain data, which Read fills and
 * checks in one go.
 */
#pragma once

#include <vector>

#include "meta/OfferType.h"
#include "platform/scene/Template.h"

namespace coil {

class SingleDragableObject;

// What tuning/meta.json says.
struct MetaTuning {
    static MetaTuning Read();

    std::vector<Template<SingleDragableObject>> eggs;
    float incomePeriod, awayShare;
    int awayWithoutPanel, awayCap;
    int tutorialEggs, videoEggs;
    float bestEggStays, bestEggPause;
    int wheelTurns;
    float wheelSlowdown;
    std::vector<SingleLevel> plan;
    // At least 1 and at most plan.size(); Read enforces both.
    int repeatingPrizes;
};

}  // namespace coil
