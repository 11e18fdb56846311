#pragma once

#include "platform/services/Services.h"
#include "platform/services/local/LocalPublisher.h"

namespace coil {

// A stand-in for every outside service. None opens a network connection: what they would send goes to
// the journal. Haptics and audio are silent.
ServiceSet LocalServices(
    LocalPublisher::Settings settings = {}, Journal journal = [](auto, auto) {});

}  // namespace coil
