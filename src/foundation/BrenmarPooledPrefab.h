#pragma once

#include <string>

#include "platform/scene/Component.h"

namespace coil {

class Eatable;
class Enemy;

// On every pooled template and its copies: names their pool.
class BrenmarPooledPrefab : public Component {
public:
    // Runs the creature's start-up again, so that a copy that has just been placed begins as new.
    void Reset();

    // The number of copies made up front.
    int initValue = 0;
    std::string ID;
    // Either may be empty.
    Ref<Enemy> enemy;
    Ref<Eatable> eatable;
};

}  // namespace coil
