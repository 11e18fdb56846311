#pragma once

#include <charconv>
#include <optional>
#include <string_view>

namespace coil {

// Empty unless all of the text is one number that fits.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    Number number = 0;
    const auto [end, failure] = std::from_chars(text.begin(), text.end(), number);
    return failure == std::errc() && end == text.end() ? std::optional(number) : std::nullopt;
}

}  // namespace coil
