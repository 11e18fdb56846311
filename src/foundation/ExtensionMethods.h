/*
 * Helpers for platform objects: one puts an animator's parameters back to their fallback values,
 * the other moves an effect's object into place before playing it.
 */
#pragma once

#include "platform/anim/Animator.h"
#include "platform/render/ParticleEffect.h"

namespace coil {
inline namespace ExtensionMethods {

inline void ResetParameters(Animator& animator) {
    for (const Animator::Parameter& parameter : animator.Parameters()) {
        animator.Set(parameter.name, parameter.fallback);
    }
}

inline ParticleEffect& PlayAtPosition(ParticleEffect& particleSystem, Vec3 position) {
    particleSystem.Owner().SetPosition(position);
    particleSystem.Play();
    return particleSystem;
}

}  // namespace ExtensionMethods
}  // namespace coil
