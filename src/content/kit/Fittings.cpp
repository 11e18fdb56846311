/*
 * Fits objects with an effect, a billboard canvas or a looping clip by adding one component each;
 * only the effect goes on a new child.
 */
#include "content/kit/Fittings.h"

#include "platform/anim/Tween.h"
#include "platform/ui/Canvas.h"

namespace coil::kit {

ParticleEffect& AddEffect(Object& parent, StylePtr style, Vec3 at) {
    return parent.AddChild("Effect", at).Add<ParticleEffect>(std::move(style));
}

void AddBillboard(Object& object, float unit) {
    WorldCanvas& canvas = object.Add<WorldCanvas>();
    canvas.unit = unit;
    canvas.facesCamera = true;
    canvas.onTop = true;
}

void Loop(Object& object, Clip clip) {
    object.Add<Tween>(std::move(clip), Tween::Mode::Loop);
}

}  // namespace coil::kit
