#pragma once

#include "platform/scene/Template.h"

namespace coil {

class Json;
class SingleDragableObject;

// In seconds: the first merge of a level, and the later ones.
inline constexpr float kMergeSeconds = 0.9f;
inline constexpr float kLittleMergeSeconds = 0.3f;

// The egg that an entry of the tuning file describes.
Template<SingleDragableObject> ReadBoardEgg(const Json& entry);

}  // namespace coil
