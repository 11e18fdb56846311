/*
 * Zeroes the pay before the bite, since a fatal one pays out inside Damage; a survivor stays
 * worthless.
 */
#include "crowd/Lava.h"

#include "crowd/Eatable.h"
#include "foundation/Tags.h"
#include "platform/physics/Collider.h"

namespace coil {

void Lava::OnContactBegins(Collider& other) {
    if (!other.HasTag(tags::kEatable)) return;
    Eatable& victim = *other.Owner().Get<Eatable>();
    victim.space = 0;
    victim.money = 0;
    victim.Damage();
}

}  // namespace coil
