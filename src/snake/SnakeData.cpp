/*
 * Takes over the capacity, length and speed options from the given test values.
 */
#include "snake/SnakeData.h"

#include "services/ABTestManager.h"

namespace coil {

void SnakeData::PopulateData(const UpgradeABTestValues& abValues) {
    SnakeCapacity = abValues.capacity;
    SnakeLength = abValues.length;
    SnakeSpeed = abValues.speed;
}

}  // namespace coil
