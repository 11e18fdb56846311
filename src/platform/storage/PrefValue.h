/*
 * Gives one key of `Prefs` a typed front with a cache, and picks the getter and setter by type at
 * compile time.
 */
#pragma once

#include <optional>
#include <string>
#include <type_traits>

#include "platform/storage/Prefs.h"

namespace coil {

// A saved int, float, bool or string. It reads the store once, and writes straight through to it.
template <class T>
class PrefValue {
public:
    PrefValue() = default;
    explicit PrefValue(std::string key, T fallback = {})
        : key(std::move(key)), fallback(std::move(fallback)) {}

    const T& Get() const {
        // A fallback is cached like a saved value, and later changes made through `Prefs` itself,
        // `DeleteAll` included, do not show here.
        if (!cached) cached = Read();
        return *cached;
    }

    void Set(T value) {
        cached = std::move(value);
        if constexpr (std::is_integral_v<T>) {
            Prefs::SetInt(key, *cached);
        } else if constexpr (std::is_floating_point_v<T>) {
            Prefs::SetFloat(key, *cached);
        } else {
            Prefs::SetString(key, *cached);
        }
    }

private:
    T Read() const {
        if constexpr (std::is_integral_v<T>) {
            // A bool goes through the int calls: true is saved as 1, and any nonzero int reads
            // back as true.
            return static_cast<T>(Prefs::GetInt(key, fallback));
        } else if constexpr (std::is_floating_point_v<T>) {
            return Prefs::GetFloat(key, fallback);
        } else {
            return Prefs::GetString(key, fallback);
        }
    }

    std::string key;
    T fallback{};
    mutable std::optional<T> cached;
};

}  // namespace coil
