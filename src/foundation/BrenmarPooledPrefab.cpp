/*
 * Restarts a pooled creature by calling `Start` on whichever parts are set.
 */
#include "foundation/BrenmarPooledPrefab.h"

#include "crowd/Eatable.h"
#include "crowd/Enemy.h"

namespace coil {

void BrenmarPooledPrefab::Reset() {
    if (enemy) enemy->Start();
    if (eatable) eatable->Start();
}

}  // namespace coil
