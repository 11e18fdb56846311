#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Json.h"
#include "platform/render/FigureRenderer.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/ParticleEffect.h"

// What the creatures are put together from.
namespace coil {

class Eatable;
class Enemy;
struct Content;

namespace anatomy {

using FigurePtr = std::shared_ptr<const Figure>;

inline constexpr Color kMouthColor = Color::Hex(0x4a1238);

// A capsule that stands on the object's origin.
struct Build {
    float radius;
    float height;
};

struct Gait {
    explicit Gait(const Json& tuning);

    float speed;
    float rotationSpeed;
};

// For a mesh that is painted all over.
MaterialPtr Painted(float gloss = 0.3f);
// A figure of one piece, which rocks about its origin by so many degrees.
FigurePtr Rocking(MeshBuilder mesh, Vec3 swing, float seconds, float bounce);
// Round bits that are thrown up and fall back.
StylePtr Splash(int count, float size, std::vector<Color> colors = {kWhite});

// A pair of eyes that look along +z; `right` is the middle of the right one. With brows they scowl.
void AddEyes(MeshBuilder& mesh, Vec3 right, float radius, bool scowling = false);

// Plays together with another effect when the creature dies.
void AddDeathEffect(Eatable& eatable, const StylePtr& style);
// The collider and the shadow, and the same with a body that physics moves.
Collider& AddShape(Object& object, Build build);
void AddBody(Object& object, Build build, float mass = 1);
void AddBossBody(Object& object, Build build, float mass = 1);
// Priced by its size and the level.
Eatable& AddEatable(Object& object, const StylePtr& death);
// Makes it pay coins in place of bones: as many as so many common stickmen are worth.
void AddBounty(Eatable& eatable, int stickmen);
// Gives an enemy its body and its eatable, which starts after it.
void Equip(Enemy& enemy, Build build, Gait gait, const StylePtr& death);

// A level only gets its size after it has been built. This hands over the object's, once it is known.
void WhenSized(Object& object, std::function<void(float scale)> adjust);
// Makes the bodies below it lighter in a larger level, so that a kick throws them as many of their own
// lengths.
void LightenWithSize(Object& object);

using EnemyBuilder = std::function<Enemy&(Object&)>;
void AddPool(Content& content, const std::string& id, const Json& tuning, EnemyBuilder build);

// The look that an entry names, or the first.
template <class Look>
const Look& ChooseLook(const Json& entry, const std::vector<Look>& looks) {
    const auto found = std::ranges::find(looks, entry.Get("look", looks.front().name), &Look::name);
    if (found == looks.end()) entry["look"].Fail("there is no such look");
    return *found;
}

}  // namespace anatomy
}  // namespace coil
