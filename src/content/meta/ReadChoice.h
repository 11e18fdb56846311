#pragma once

#include <initializer_list>
#include <utility>

#include <fmt/format.h>

#include "platform/core/Json.h"

namespace coil {

// The value that a word in a data file stands for.
template <class T>
T ReadChoice(const Json& word, std::initializer_list<std::pair<std::string_view, T>> choices) {
    const auto text = word.As<std::string>();
    for (const auto& [name, value] : choices) {
        if (name == text) return value;
    }
    word.Fail(fmt::format("\"{}\" is not known", text));
}

}  // namespace coil
