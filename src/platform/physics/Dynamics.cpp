/*
 * Steps the rigid bodies: those awake are copied into solver bodies, given contacts and pins,
 * solved, moved and written back to their objects. An index into `movers` and `motions` stands for
 * a body throughout the step and is kept in its `motion`, which is kNone outside it. Sleepers are
 * left out until a disturbance, a joint, an outside move or the contact of a mover brings them in.
 */
#include "platform/physics/Dynamics.h"

#include "platform/scene/Roster.h"

namespace coil {
namespace {

constexpr float kGravity = 9.81f;
// In radians a second, and the share of it that is lost in a second.
constexpr float kFastestSpin = 14;
constexpr float kSpinDrag = 0.8f;

// A body falls asleep after this long below both speeds.
constexpr float kSecondsToSleep = 0.5f;
constexpr float kStillSpeed = 0.03f;
constexpr float kStillSpin = 0.1f;
constexpr float kWakingDistance = 0.05f;
// A move as small as this is the solver's rounding.
constexpr float kSmallestMove = 0.00002f;

// How far a body looks beyond its own move, and how far past that it may be shoved, in radii.
constexpr float kLookAround = 0.25f;
constexpr float kLongestShove = 0.5f;
// Bodies dropped on one spot would otherwise all be paired with each other.
constexpr int kMostNeighbours = 12;
constexpr int kLongestChain = 16;

// That of the box around the shape: near enough, and it steadies thin limbs.
Vec3 InertiaOf(const Shape& shape, float mass) {
    // A solid box with half sizes x, y, z resists turning about x by mass / 3 * (y² + z²). A
    // capsule counts as a box standing along its own y: with half length 0.4 and radius 0.1 the
    // half sizes are 0.1, 0.5, 0.1, which for mass 3 gives 0.26, 0.02, 0.26. The least thickness
    // also keeps a flat shape from having no inertia, by which Enlist divides.
    constexpr float kThinnest = 0.05f;
    const Vec3 size = shape.kind == Shape::Kind::Box ? shape.half : kUp * Length(shape.half) + shape.radius;
    const Vec3 half = glm::max(size, kThinnest), squared = half * half;
    return Vec3(squared.y + squared.z, squared.x + squared.z, squared.x + squared.y) * (mass / 3);
}

int DepthOf(const Object& object) {
    const Ref<Object> parent = object.Parent();
    return parent ? 1 + DepthOf(*parent) : 0;
}

}  // namespace

void Dynamics::Add(RigidBody& body) {
    body.slot = static_cast<int>(bodies.size());
    bodies.push_back(&body);
    contacts.reserve(Solver::kUsualContacts * bodies.capacity());
}

void Dynamics::Remove(RigidBody& body) {
    bodies[body.slot] = bodies.back();
    bodies[body.slot]->slot = body.slot;
    bodies.pop_back();
}

// The order matters. Shapes are refreshed first, since that also records the disturbances; waking
// comes before enlisting, which passes over sleepers; pins wait until contacts have enlisted the
// last body, because they hold its index. Listeners are told at the end, when the objects are in
// their new places.
void Dynamics::Step(float stepSeconds) {
    seconds = stepSeconds;
    colliders.Refresh();
    WakeDisturbed();
    WakeJointed();
    EnlistAwake();
    // The list grows by the sleepers that are touched.
    for (size_t i = 0; i < movers.size(); ++i) FindContacts(static_cast<int>(i));
    FindPins();
    solver.Solve(motions, contacts, pins, seconds);
    Advance();
    KeepOutOfWalls();
    PlaceObjects();
    collisions.Tell();
}

void Dynamics::ShowBetweenSteps(float fraction) {
    for (RigidBody* body : bodies) body->ShowBetweenSteps(fraction);
}

void Dynamics::WakeDisturbed() {
    colliders.TakeDisturbances([this](const ColliderIndex::Disturbance& disturbance) {
        colliders.Query(colliders.MetBy(disturbance.layer), disturbance.area.Grown(kWakingDistance),
                        [](Collider& near) {
                            if (near.body) near.body->Stir();
                        });
    });
}

void Dynamics::WakeJointed() {
    for (Joint* joint : Roster<Joint>::Members()) {
        if (!joint->connected) continue;
        // The first time round, the anchor is converted to the connected object's space from where
        // both stand now, so the pin starts out with no error to correct.
        if (!joint->body) {
            joint->body = joint->Owner().Get<RigidBody>();
            joint->connectedAnchor = joint->connected->Owner().ToLocal(joint->Owner().ToWorld(joint->anchor));
        }
        if (!joint->body) continue;
        RigidBody &limb = *joint->body, &trunk = *joint->connected;
        limb.hungFrom = trunk;
        // Both take the shorter stillness, so a joint never has one end asleep and the other
        // awake: 0.6 and 0 become 0 and 0. Along a chain this passes from joint to joint in roster
        // order, and may need several steps to reach the far end.
        limb.stillSeconds = trunk.stillSeconds = std::min(limb.stillSeconds, trunk.stillSeconds);
    }
}

void Dynamics::EnlistAwake() {
    movers.clear();
    motions.clear();
    contacts.clear();
    for (RigidBody* body : bodies) {
        if (body->seeksCollider) body->FindCollider();
        if (body->kinematic) continue;
        const Pose pose{body->Position(), body->Rotation()};
        const bool turned = !body->upright && pose.rotation != body->after.rotation;
        // `after` is the pose that Place read back, so a difference means that something else has
        // moved the object since. An upright body may be turned freely without waking.
        if (turned || pose.position != body->after.position) body->Stir();
        body->before = body->after = pose;
        if (body->stillSeconds < kSecondsToSleep) Enlist(*body);
    }
}

// Gives the body's index for this step, adding it if it has none yet. It is called for those
// awake, and again from AddContacts for sleepers that a mover touches.
int Dynamics::Enlist(RigidBody& body) {
    if (body.motion != RigidBody::kNone) return body.motion;
    Collider* collider = body.collider;
    // The index does not measure a collider that is not running, yet its shape still gives the
    // centre and inertia here.
    if (collider && !collider->IsRunning()) collider->shape = collider->Measure();
    const Shape& shape = collider ? collider->shape : Shape::Round(body.before.position, {}, 1);

    Solver::Body motion{shape.center, body.before.rotation, body.velocity, {}, body.mass, {}};
    // Gravity goes in before contacts are sought, so the search distance already allows for the
    // fall.
    if (body.gravity) motion.velocity.y -= kGravity * seconds;
    if (!body.upright) {
        motion.inertia = InertiaOf(shape, body.mass);
        // Inertia is held along the body's own axes, so the impulse is turned into them, divided,
        // and turned back.
        const Vec3 kick =
            motion.rotation * (glm::conjugate(motion.rotation) * body.angularImpulse / motion.inertia);
        // Dividing can never reverse the spin, however long the step: at 0.02 seconds a spin of 14
        // becomes 14 / 1.016, about 13.8.
        motion.spin = Capped(body.spin + kick, kFastestSpin) / (1 + kSpinDrag * seconds);
    }
    body.angularImpulse = {};
    body.motion = static_cast<int>(movers.size());
    movers.push_back({&body, shape.center});
    motions.push_back(motion);
    return body.motion;
}

void Dynamics::FindContacts(int index) {
    const RigidBody& body = *movers[index].body;
    if (!body.collider || !body.collider->IsRunning()) return;
    const Shape& shape = body.collider->shape;
    // The fastest point may be a tip of the shape, so spin adds its speed at the end of the half
    // size.
    const float speed = Length(motions[index].velocity) + Length(motions[index].spin) * Length(shape.half);
    // With speed 2, a step of 0.02 and radius 0.4, the margin is 0.04 + 0.1 = 0.14 and the longest
    // move 0.14 + 0.2 = 0.34. A body without a running collider returns before this and keeps its
    // infinite limit.
    const float margin = speed * seconds + kLookAround * shape.radius;
    movers[index].longestMove = margin + kLongestShove * shape.radius;

    int neighbours = 0;
    colliders.Query(colliders.MetBy(body.collider->layer), shape.bounds.Grown(margin), [&](Collider& other) {
        if (other.isTrigger) return;
        if (!IsFree(other.body)) {
            if (&other.Owner() != &body.Owner()) AddContacts(index, other, margin);
            return;
        }
        // Each free pair is handled once, by the mover with the lower index; the equal case is the
        // body finding itself. At index 3, a body with motion 1 is skipped, while one with motion
        // 5 or still asleep is taken.
        const bool hasLooked = other.body->motion != RigidBody::kNone && other.body->motion <= index;
        if (hasLooked || neighbours == kMostNeighbours || !shape.bounds.Meets(other.shape.bounds)) return;
        // The limbs of one ragdoll overlap by design.
        if (!body.upright && TopOfChain(body) == TopOfChain(*other.body)) return;
        // Only neighbours that really touch count towards the limit.
        neighbours += AddContacts(index, other, 0);
    });
}

bool Dynamics::AddContacts(int index, Collider& other, float margin) {
    RigidBody& body = *movers[index].body;
    Collider& own = *body.collider;
    touches.Find(own.shape, other.shape, margin);
    if (touches.IsEmpty()) return false;
    // Enlisting can grow `movers` and `motions` and move their elements, so these are reached by
    // index here; a reference into them must not be kept across this call.
    const int partner = IsFree(other.body) ? Enlist(*other.body) : Solver::kFixed;
    if (body.upright) touches.DropParallel();
    // Walkers slide past each other and along walls, instead of climbing or clinging.
    for (const Touch& touch : touches) {
        // The upward part of the normal is the cosine of the slope, so 0.5 stands for 60 degrees:
        // a slope of 45 has 0.71 and keeps its friction, one of 70 has 0.34 and loses it.
        const bool slides = body.upright && touch.normal.y < 0.5f;
        contacts.push_back({index, partner, touch, slides ? 0 : (own.friction + other.friction) / 2});
        if (!own.hearsCollisions && !other.hearsCollisions) continue;
        // The normal points from the other collider to this one, so moving against it closes the
        // gap: 3 units a second straight at a wall closes 0.06 in 0.02 seconds.
        collisions.Note(own, other, touch, -glm::dot(motions[index].velocity, touch.normal) * seconds);
        // Asleep it would lose touch, and begin again on waking.
        body.Stir();
    }
    return true;
}

const RigidBody* Dynamics::TopOfChain(const RigidBody& body) {
    const RigidBody* top = &body;
    // The count ends the walk even if joints hang bodies from each other in a ring.
    for (int i = 0; i < kLongestChain && top->hungFrom; ++i) top = top->hungFrom.Get();
    return top;
}

void Dynamics::FindPins() {
    static_assert(RigidBody::kNone == Solver::kFixed, "A body that sits out the step holds a joint fast");
    pins.clear();
    for (const Joint* joint : Roster<Joint>::Members()) {
        if (!joint->body || !joint->connected || !joint->connected->IsRunning()) continue;
        const int limb = joint->body->motion, trunk = joint->connected->motion;
        // Two bodies in the step never share an index, so equal ones mean that both sit it out and
        // there is nothing to solve. If just one does, its kNone reads as kFixed.
        if (limb == trunk) continue;
        pins.push_back({limb, trunk, joint->Owner().ToWorld(joint->anchor),
                        joint->connected->Owner().ToWorld(joint->connectedAnchor)});
    }
}

void Dynamics::Advance() {
    for (size_t i = 0; i < movers.size(); ++i) {
        Solver::Body& motion = motions[i];
        const Mover& mover = movers[i];
        // The cap covers the solver's push and the velocity together, because no contacts were
        // sought beyond that distance.
        motion.center =
            mover.start + Capped(motion.center - mover.start + motion.velocity * seconds, mover.longestMove);
        if (mover.body->upright) continue;
        motion.spin = Capped(motion.spin, kFastestSpin);
        // Adds the turn of one step as half the spin times the rotation. That sum is slightly too
        // long for a rotation, hence the normalizing.
        motion.rotation =
            glm::normalize(motion.rotation + Quat(0, motion.spin * (seconds / 2)) * motion.rotation);
    }
}

// The solver only shares out the push of a crowd. Walls and ground have the last word: nobody ends
// a step deeper in them than they began it.
void Dynamics::KeepOutOfWalls() {
    for (const Solver::Contact& contact : contacts) {
        if (contact.b != Solver::kFixed || !movers[contact.a].body->upright) continue;
        Vec3& center = motions[contact.a].center;
        // The gap at the end is the one at the start plus the movement along the normal. A body
        // that began deeper than kSlop may stay as deep; any other may sink to kSlop and no
        // further.
        const float gap =
            contact.touch.gap + glm::dot(center - movers[contact.a].start, contact.touch.normal);
        const float least = std::min(contact.touch.gap, -Solver::kSlop);
        if (gap < least) center += contact.touch.normal * (least - gap);
    }
}

// Parents go first, because placing a limb carries along those that hang from it.
void Dynamics::PlaceObjects() {
    tumblersByDepth.clear();
    for (int i = 0; const Mover& mover : movers) {
        if (mover.body->upright) {
            Place(i++);
        } else {
            // The index advances in both branches, since it has to keep pace with `movers`.
            tumblersByDepth.emplace_back(DepthOf(mover.body->Owner()), i++);
        }
    }
    std::ranges::sort(tumblersByDepth);
    for (const auto& [depth, index] : tumblersByDepth) Place(index);
}

void Dynamics::Place(int index) {
    RigidBody& body = *movers[index].body;
    const Solver::Body& motion = motions[index];
    const Vec3 move = motion.center - movers[index].start;
    if (!body.upright) {
        // The solver moves the centre of mass, but the object is placed by its origin. The offset
        // between them is taken in the body's old frame and turned with the new rotation.
        const Vec3 toOrigin =
            glm::conjugate(body.before.rotation) * (body.before.position - movers[index].start);
        body.Owner().SetPose({motion.center + motion.rotation * toOrigin, motion.rotation});
    } else if (Length(move) > kSmallestMove) {
        body.Owner().SetPosition(body.before.position + move);
    }
    // Read back from the object rather than taken from the solver, because EnlistAwake compares it
    // exactly and rounding would look like an outside move.
    body.after = {body.Position(), body.Rotation()};
    body.velocity = motion.velocity;
    body.spin = motion.spin;
    // Enlist relies on this being reset for every mover, or the next step would reuse an old
    // index.
    body.motion = RigidBody::kNone;

    // Both are tested because a body can be pushed along without velocity, or be held in place
    // with some. In steps of 0.02 it takes about 25 still ones in a row to fall asleep.
    const bool still = std::max(Length(move) / seconds, Length(body.velocity)) < kStillSpeed &&
                       Length(body.spin) < kStillSpin;
    body.stillSeconds = still ? body.stillSeconds + seconds : 0;
    if (body.stillSeconds >= kSecondsToSleep) body.Halt();
}

}  // namespace coil
