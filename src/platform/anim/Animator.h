#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/anim/Clip.h"

namespace coil {

// An animation controller: states that each play a clip in game time, and named parameters that move it
// between them. It begins in its first state.
class Animator : public Component {
public:
    struct State {
        std::string name;
        Clip clip;
        bool loops = false;
        // The state that follows when the clip ends; without one it holds its last pose.
        std::string next;
        // A float parameter that multiplies the clip's speed.
        std::string speed;
        std::function<void()> onEnter;
    };

    // The states in which a transition can be taken; none means any.
    using From = std::vector<std::string>;
    using Value = std::variant<float, int, bool>;

    struct Parameter {
        std::string name;
        Value fallback;
        Value value;
    };

    Animator& AddState(State state);
    Animator& AddParameter(std::string name, Value fallback);
    Animator& OnTrigger(std::string trigger, std::string to, From from = {});
    // Taken whenever the bool parameter has that value.
    Animator& OnBool(std::string parameter, bool value, std::string to, From from);

    // A trigger that the current state cannot use is dropped. An unknown name is an error.
    void SetTrigger(std::string_view trigger);
    void Set(std::string_view parameter, Value value);
    template <class T>
    T Get(std::string_view parameter) const {
        return std::get<T>(parameters[IndexOf(parameter)].value);
    }

    const std::vector<Parameter>& Parameters() const { return parameters; }
    const std::string& CurrentState() const { return states.at(current).name; }

    void Wake() override;
    void FrameStep() override;

private:
    struct Transition {
        std::string name;
        // The value that a bool must have; none for a trigger.
        std::optional<bool> when;
        std::string to;
        From from;
    };

    size_t IndexOf(std::string_view parameter) const;
    bool IsOpen(const Transition& transition) const;
    void Enter(std::string_view state);
    void FollowBools();

    std::vector<State> states;
    std::vector<Parameter> parameters;
    std::vector<Transition> transitions;
    size_t current = 0;
    float time = 0;
    bool entered = false;
    bool finished = false;
};

}  // namespace coil
