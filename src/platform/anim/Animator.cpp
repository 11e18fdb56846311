/*
 * Plays one clip at a time and changes state on a trigger, on a bool parameter or when a clip
 * ends. Each change goes through Enter, which settles the old clip and starts the new one.
 * Transitions are tried in the order in which they were added, and the first open one wins. At
 * least one state has to exist by Wake, which enters the first.
 */
#include "platform/anim/Animator.h"

#include "platform/core/Error.h"
#include "platform/core/Time.h"

namespace coil {

Animator& Animator::AddState(State state) {
    states.push_back(std::move(state));
    return *this;
}

Animator& Animator::AddParameter(std::string name, Value fallback) {
    parameters.push_back({std::move(name), fallback, fallback});
    return *this;
}

Animator& Animator::OnTrigger(std::string trigger, std::string to, From from) {
    transitions.push_back({std::move(trigger), std::nullopt, std::move(to), std::move(from)});
    return *this;
}

// With an empty list the transition would be open in its own target state too, so a Set could
// enter that state again while the value matches.
Animator& Animator::OnBool(std::string parameter, bool value, std::string to, From from) {
    transitions.push_back({std::move(parameter), value, std::move(to), std::move(from)});
    return *this;
}

void Animator::SetTrigger(std::string_view trigger) {
    bool known = false;
    for (const Transition& transition : transitions) {
        if (transition.when || transition.name != trigger) continue;
        if (IsOpen(transition)) return Enter(transition.to);
        known = true;
    }
    if (!known) throw Error("The animator of {} has no trigger {}", Owner().Name(), trigger);
}

void Animator::Set(std::string_view parameter, Value value) {
    Value& stored = parameters[IndexOf(parameter)].value;
    // The fallback fixes the type: the int 1 for a float parameter throws.
    if (stored.index() != value.index()) throw Error("The parameter {} is of another type", parameter);
    stored = value;
    FollowBools();
}

size_t Animator::IndexOf(std::string_view parameter) const {
    const auto found = std::ranges::find(parameters, parameter, &Parameter::name);
    if (found == parameters.end()) {
        throw Error("The animator of {} has no parameter {}", Owner().Name(), parameter);
    }
    return found - parameters.begin();
}

bool Animator::IsOpen(const Transition& transition) const {
    return transition.from.empty() || std::ranges::count(transition.from, CurrentState()) > 0;
}

void Animator::Enter(std::string_view state) {
    const auto found = std::ranges::find(states, state, &State::name);
    if (found == states.end()) throw Error("The animator of {} has no state {}", Owner().Name(), state);
    // A clip that is cut short is put at its end, so that nothing is left half way.
    if (entered && !finished) states[current].clip.Sample(states[current].clip.Seconds());
    current = found - states.begin();
    time = 0;
    entered = true;
    finished = false;
    found->clip.Sample(0);
    // Comes last, so that the callback finds the new state in place and can itself set a trigger.
    if (found->onEnter) found->onEnter();
}

void Animator::FollowBools() {
    for (const Transition& transition : transitions) {
        if (transition.when && IsOpen(transition) && Get<bool>(transition.name) == *transition.when) {
            // Stops after one transition, because Enter has changed the state that IsOpen checks.
            return Enter(transition.to);
        }
    }
}

void Animator::Wake() {
    // A trigger set before Wake may already have entered a state, which is kept.
    if (!entered) Enter(states.at(0).name);
}

void Animator::FrameStep() {
    if (finished) return;
    const State& state = states[current];
    const float length = state.clip.Seconds();
    time += Time::Delta() * (state.speed.empty() ? 1 : Get<float>(state.speed));
    // The wrapped time stays below the length, so such a loop never finishes and never moves on to
    // next. At a length of 2, a time of 2.1 becomes 0.1.
    if (state.loops && length > 0) time = std::fmod(time, length);
    state.clip.Sample(time);
    finished = time >= length;
    if (!finished || state.next.empty()) return;
    Enter(state.next);
    // A bool that was set while the old state had no transition for it can take effect now.
    FollowBools();
}

}  // namespace coil
