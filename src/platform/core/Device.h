#pragma once

#include "platform/core/Current.h"

namespace coil {

enum class DeviceKind { Desktop, Android, Ios };

// What the game is running on.
class Device : public Current<Device> {
public:
    Device(DeviceKind kind, bool inEditor) : kind(kind), inEditor(inEditor) {}

    static DeviceKind Kind() { return Instance().kind; }
    // Turns on the development paths, such as the test popup in place of a video.
    static bool InEditor() { return Instance().inEditor; }

private:
    DeviceKind kind;
    bool inEditor;
};

}  // namespace coil
