#pragma once

#include "content/crowd/Anatomy.h"

// The little runner that stickmen, flyers and miners all are.
namespace coil::runner {

inline constexpr anatomy::Build kBuild{0.2f, 1.3f};
inline constexpr Vec3 kHead{0, 1.1f, 0};
inline constexpr float kHeadRadius = 0.24f;
inline constexpr Vec3 kRightHand{0.17f, 0.44f, 0};

enum Limb { kTorso, kLeftArm, kRightArm, kLeftLeg, kRightLeg };

// It has the clips "Idle", "Running", "Floating" and "Cheering".
Figure MakeFigure();
// Adds something that it wears or holds. It keeps its own paint.
void Dress(Figure& figure, Limb limb, MeshBuilder gear);
// Colours its bare parts.
MaterialPtr Skin(Color color);

}  // namespace coil::runner
