#pragma once

#include <exception>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>

#include "platform/core/Log.h"

namespace coil {

// Something that cannot go on. In a step or listener it ends that callback only, and is logged.
class Error : public std::runtime_error {
public:
    template <class... Args>
    explicit Error(fmt::format_string<Args...> format, Args&&... args)
        : std::runtime_error(fmt::format(format, std::forward<Args>(args)...)) {}
};

// Runs game code so that its failure is logged and goes no further.
template <class Callback>
void Guarded(Callback&& callback) noexcept {
    try {
        callback();
    } catch (const std::exception& failure) {
        Log::Error("{}", failure.what());
    }
}

}  // namespace coil
