/*
 * Solves contacts by going over them round after round, each time correcting a little of what is
 * still wrong. Solve copies the bodies into walkers and the contacts into rows, runs the rounds on
 * these copies, and then writes the walkers back. Part and Grip work out an impulse along and
 * across a row's normal, and Apply gives it to both walkers at once, so each row starts from what
 * the rows before it have done.
 */
#include "platform/physics/WalkerSolver.h"

namespace coil {

bool WalkerSolver::Takes(const Solver::Contact& contact, std::span<const Solver::Body> bodies) {
    const auto turns = [bodies](int index) { return index != Solver::kFixed && bodies[index].Turns(); };
    return !turns(contact.a) && !turns(contact.b);
}

void WalkerSolver::Solve(std::span<Solver::Body> bodies, std::span<const Solver::Contact> contacts,
                         float seconds) {
    Load(bodies, contacts, seconds);
    for (int round = 0; round < Solver::kRounds; ++round) {
        for (Row& row : rows) {
            // The push comes before the grip, because the grip is limited by the push so far.
            Part(row, &Walker::velocity, row.leastSpeed, row.impulse);
            if (row.leastShift > 0) Part(row, &Walker::shift, row.leastShift, row.shove);
            if (row.friction > 0) Grip(row);
        }
    }
    // Counts the bodies, not the walkers, so the extra walker at the end is left out.
    for (size_t i = 0; i < bodies.size(); ++i) {
        bodies[i].velocity = walkers[i].velocity;
        bodies[i].center += walkers[i].shift;
    }
}

void WalkerSolver::Load(std::span<const Solver::Body> bodies, std::span<const Solver::Contact> contacts,
                        float seconds) {
    walkers.clear();
    for (const Solver::Body& body : bodies) walkers.push_back({body.velocity, {}, 1 / body.mass});
    // Its inverse mass of 0 lets it take any impulse without moving.
    walkers.push_back({});
    rows.clear();
    rows.reserve(Solver::kUsualContacts * walkers.capacity());
    // Contacts with what is fixed end each round, so a crowd's own pushing cannot undo them before
    // the next.
    for (const bool againstFixed : {false, true}) {
        for (const Solver::Contact& contact : contacts) {
            if ((contact.b == Solver::kFixed) == againstFixed && Takes(contact, bodies)) {
                AddRow(contact, seconds);
            }
        }
    }
}

void WalkerSolver::AddRow(const Solver::Contact& contact, float seconds) {
    const int b = contact.b == Solver::kFixed ? static_cast<int>(walkers.size()) - 1 : contact.b;
    // A gap that remains may close within the step: 0.1 in 0.02 seconds allows a speed of -5. An
    // overlap beyond the slop asks for a speed of at least 0, and for a shift.
    const float gap = contact.touch.gap + Solver::kSlop;
    rows.push_back({.a = contact.a,
                    .b = b,
                    .normal = contact.touch.normal,
                    .mass = 1 / (walkers[contact.a].inverseMass + walkers[b].inverseMass),
                    .friction = contact.friction,
                    .leastSpeed = -std::max(gap, 0.0f) / seconds,
                    .leastShift = -gap * Solver::kPushOut});
}

// A round may take back what earlier ones applied, but a contact never pulls.
inline void WalkerSolver::Part(const Row& row, Vec3 Walker::*motion, float least, float& applied) {
    const float parting = glm::dot(walkers[row.a].*motion - walkers[row.b].*motion, row.normal);
    // Two bodies of mass 1 make a row mass of 0.5, so closing at 4 with a least speed of 0 gives
    // an impulse of 2, which stops them.
    const float change = std::max((least - parting) * row.mass, -applied);
    applied += change;
    Apply(row, motion, row.normal * change);
}

inline void WalkerSolver::Grip(Row& row) {
    const Vec3 relative = walkers[row.a].velocity - walkers[row.b].velocity;
    const Vec3 sliding = relative - row.normal * glm::dot(relative, row.normal);
    // The cap is on the whole grip, not on one round's part, so the row keeps the total and
    // applies the difference.
    const Vec3 grip = Capped(row.grip - sliding * row.mass, row.friction * row.impulse);
    Apply(row, &Walker::velocity, grip - row.grip);
    row.grip = grip;
}

inline void WalkerSolver::Apply(const Row& row, Vec3 Walker::*motion, Vec3 impulse) {
    walkers[row.a].*motion += impulse * walkers[row.a].inverseMass;
    walkers[row.b].*motion -= impulse * walkers[row.b].inverseMass;
}

}  // namespace coil
