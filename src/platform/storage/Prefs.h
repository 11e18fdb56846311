#pragma once

#include <string>
#include <string_view>

#include "platform/core/Current.h"

namespace coil {

// The player's saved values, by case-sensitive key. Reads come from memory, and what a frame changes is
// committed at its end. A value of the wrong type reads as the fallback.
class Prefs : public Current<Prefs> {
public:
    static bool Has(std::string_view key);
    static int GetInt(std::string_view key, int fallback = 0);
    static float GetFloat(std::string_view key, float fallback = 0);
    static std::string GetString(std::string_view key, std::string_view fallback = {});

    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);
    static void DeleteAll();

    // Makes this frame's commit survive a power cut too.
    static void Save();
};

}  // namespace coil
