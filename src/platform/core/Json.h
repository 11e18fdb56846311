#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Color.h"
#include "platform/core/Curve.h"

namespace coil {

// A JSON value. Reading a field that is missing or of the wrong kind throws an `Error` that says
// where: "levels/Meadow.json: groups[2].count: expected a whole number".
class Json {
public:
    // `source` names the text in errors. Comments are allowed.
    static Json Parse(std::string_view text, std::string_view source);

    bool Has(std::string_view key) const;
    Json operator[](std::string_view key) const;
    std::vector<std::string> Keys() const;
    std::vector<Json> Items() const;
    // The items of an array field that may be left out.
    std::vector<Json> ItemsOf(std::string_view key) const;

    // T is bool, int, float, std::string, Vec2, Vec3, Color ("3d8bff") or Curve ([[time, value], ...]).
    template <class T>
    T As() const;
    template <class T>
    T Get(std::string_view key) const {
        return (*this)[key].template As<T>();
    }
    template <class T>
    T Get(std::string_view key, T fallback) const {
        return Has(key) ? Get<T>(key) : fallback;
    }

    // A number that must be above 0.
    template <class T = float>
    T Positive() const {
        const T number = As<T>();
        if (number <= 0) Fail("expected a number above 0");
        return number;
    }
    // A whole number from 1 to `most`.
    int Count(int most) const;
    template <class T>
    std::vector<T> ListOf() const {
        std::vector<T> values;
        for (const Json& item : Items()) values.push_back(item.As<T>());
        return values;
    }
    // The value that this word stands for.
    template <class T>
    T OneOf(std::initializer_list<std::pair<std::string_view, T>> choices) const {
        const auto word = Word();
        std::string known;
        for (const auto& [name, value] : choices) {
            if (name == word) return value;
            known.append(known.empty() ? "" : ", ").append(name);
        }
        Fail("expected one of " + known);
    }

    // Rejects this value for a reason of the reader's own.
    [[noreturn]] void Fail(std::string_view reason) const;
    // Rejects an object with any other field, which is most likely a slip of the keyboard.
    void AllowOnly(std::initializer_list<std::string_view> keys) const;

    // Writing. Fields keep the order in which they were set.
    static Json Record();
    static Json List();
    Json(bool value);
    Json(int value);
    Json(float value);
    Json(std::string_view value);
    Json(const std::string& value) : Json(std::string_view(value)) {}
    Json(const char* value) : Json(std::string_view(value)) {}
    Json& Set(std::string_view key, const Json& value);
    Json& Append(const Json& value);
    std::string Dump(bool indented = false) const;

private:
    struct Node;
    explicit Json(std::shared_ptr<Node> node);
    std::string Word() const;

    std::shared_ptr<Node> node;
};

}  // namespace coil
