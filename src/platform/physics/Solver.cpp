/*
 * Contacts that `WalkerSolver` does not take go to Bullet together with the pins, and the walkers
 * are solved afterwards on the bodies as Bullet left them. For Bullet, bodies, contacts and pins
 * are copied into pooled objects, solved as one group, and the results are copied back. Bodies
 * must be loaded first, since contacts and pins are placed by the transforms of the loaded ones.
 */
#include "platform/physics/Solver.h"

#include <deque>
#include <optional>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include "platform/physics/BulletMath.h"
#include "platform/physics/WalkerSolver.h"

namespace coil {
namespace {

constexpr int kRoundsWithPins = 8;

btContactSolverInfo Settings(float seconds, int rounds) {
    btContactSolverInfo settings;
    settings.m_timeStep = seconds;
    settings.m_numIterations = rounds;
    settings.m_solverMode = SOLVER_SIMD;
    // An overlap of 0.012 is 0.01 deeper than the slop, and a step aims to undo 0.4 of that, which
    // is 0.004.
    settings.m_linearSlop = Solver::kSlop;
    settings.m_erp2 = Solver::kPushOut;
    // Overlaps are undone by shifting, which flings nothing.
    settings.m_splitImpulse = true;
    // Bullet shifts only what is deeper than this threshold, and turns the rest into velocity.
    // Zero makes it shift shallow overlaps too.
    settings.m_splitImpulsePenetrationThreshold = 0;
    return settings;
}

}  // namespace

// Bullet's objects are kept from step to step, and filled in again.
struct Solver::Workspace {
    btRigidBody& BodyAt(int index) {
        return index == kFixed ? fixed : *static_cast<btRigidBody*>(bodies[index]);
    }

    void Load(std::span<const Body> sources) {
        // The pool grows but never shrinks, so it may hold more bodies than this step has.
        // `SolveTurning` therefore passes the number of targets, not the size of the pool.
        while (bodies.size() < sources.size()) {
            bodies.push_back(&bodyPool.emplace_back(1.0f, nullptr, nullptr));
            // Bullet gives a new body gyroscopic forces by default. Without the flag they do not
            // alter its spin.
            bodyPool.back().setFlags(0);
        }
        for (int i = 0; const Body& source : sources) {
            btRigidBody& body = BodyAt(i++);
            body.setMassProps(source.mass, ToBullet(source.inertia));
            body.setWorldTransform(ToBullet(source.center, source.rotation));
            // The inertia in world axes depends on both the mass properties and the rotation, so
            // this has to come after them.
            body.updateInertiaTensor();
            body.setLinearVelocity(ToBullet(source.velocity));
            body.setAngularVelocity(ToBullet(source.spin));
        }
    }

    void Load(std::span<const Contact> contacts) {
        if (manifoldPool.size() < contacts.size()) {
            // Growing may move the manifolds and leave the old pointers dangling, which is why the
            // pointer list is cleared and rebuilt below. A step with 100 contacts makes room for
            // 200.
            manifoldPool.resize(2 * contacts.size(),
                                btPersistentManifold(&fixed, &fixed, 0, 0, BT_LARGE_FLOAT));
            manifolds.reserve(manifoldPool.size());
        }
        manifolds.clear();
        // Bullet solves contacts in the order of this list. Those against something fixed go last,
        // so that in each round the ground has the final word over a neighbour's push. Something
        // fixed must be given as `b`, as `a` is not looked at here.
        for (const bool againstFixed : {false, true}) {
            for (size_t i = 0; i < contacts.size(); ++i) {
                if ((contacts[i].b == kFixed) == againstFixed) Load(contacts[i], manifoldPool[i]);
            }
        }
    }

    void Load(const Contact& contact, btPersistentManifold& manifold) {
        const btRigidBody& a = BodyAt(contact.a);
        manifold.setBodies(&a, &BodyAt(contact.b));
        manifold.setNumContacts(1);
        btManifoldPoint& point = manifold.getContactPoint(0);
        const btVector3 unused(0, 0, 0);
        point = btManifoldPoint(unused, unused, ToBullet(contact.touch.normal), contact.touch.gap);
        // The solver works from the world positions, so the local points above can stay empty. The
        // arm is seen from the centre of `a`.
        point.m_positionWorldOnA = point.m_positionWorldOnB =
            a.getCenterOfMassPosition() + ToBullet(contact.touch.arm);
        point.m_combinedFriction = contact.friction;
        manifolds.push_back(&manifold);
    }

    void Load(std::span<const Pin> pins) {
        if (jointPool.size() < pins.size()) jointPool.resize(pins.size());
        joints.clear();
        for (const Pin& pin : pins) {
            btRigidBody &a = BodyAt(pin.a), &b = BodyAt(pin.b);
            // A joint is built anew in each step, with both world points turned into the local
            // frames of the bodies just loaded.
            joints.push_back(
                &jointPool[joints.size()].emplace(a, b, a.getWorldTransform().invXform(ToBullet(pin.onA)),
                                                  b.getWorldTransform().invXform(ToBullet(pin.onB))));
        }
    }

    void Store(std::span<Body> targets) {
        for (int i = 0; Body & target : targets) {
            const btRigidBody& body = BodyAt(i++);
            target.center = FromBullet(body.getCenterOfMassPosition());
            target.velocity = FromBullet(body.getLinearVelocity());
            // A body that cannot turn keeps its exact rotation and spin, with no rounding on the
            // way through Bullet's types.
            if (!target.Turns()) continue;
            target.rotation = FromBullet(body.getOrientation());
            target.spin = FromBullet(body.getAngularVelocity());
        }
    }

    void SolveTurning(std::span<Body> targets, std::span<const Pin> pins, float seconds) {
        Load(targets);
        Load(turning);
        Load(pins);
        solver.solveGroup(bodies.data(), static_cast<int>(targets.size()), manifolds.data(),
                          static_cast<int>(turning.size()), joints.data(), static_cast<int>(pins.size()),
                          Settings(seconds, pins.empty() ? kRounds : kRoundsWithPins), nullptr, nullptr);
        Store(targets);
    }

    WalkerSolver walkers;
    // The contacts that are left for Bullet.
    std::vector<Contact> turning;
    btSequentialImpulseConstraintSolver solver;
    btRigidBody fixed{0, nullptr, nullptr};
    // A deque keeps its elements in place as it grows, so the pointers in `bodies` stay valid.
    std::deque<btRigidBody> bodyPool;
    std::vector<btPersistentManifold> manifoldPool;
    std::deque<std::optional<btPoint2PointConstraint>> jointPool;
    std::vector<btCollisionObject*> bodies;
    std::vector<btPersistentManifold*> manifolds;
    std::vector<btTypedConstraint*> joints;
};

Solver::Solver() : workspace(std::make_unique<Workspace>()) {}
Solver::~Solver() = default;

void Solver::Solve(std::span<Body> bodies, std::span<const Contact> contacts, std::span<const Pin> pins,
                   float seconds) {
    Workspace& work = *workspace;
    work.turning.clear();
    for (const Contact& contact : contacts) {
        if (!WalkerSolver::Takes(contact, bodies)) work.turning.push_back(contact);
    }
    // With no pins and nothing but walkers, the copying to and from Bullet is skipped altogether.
    if (!work.turning.empty() || !pins.empty()) work.SolveTurning(bodies, pins, seconds);
    // The walkers get the full list, including the contacts that Bullet has just solved.
    work.walkers.Solve(bodies, contacts, seconds);
}

}  // namespace coil
