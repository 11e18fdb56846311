#pragma once

#include <string>
#include <vector>

#include "platform/core/Json.h"

// An array travels as the record {"Items":[...]}. Its elements are plain values, or records with a
// `Json ToJson() const` and a `static T FromJson(const Json&)`.
namespace coil::JsonArrays {

template <class T>
struct Wrapper {
    static constexpr bool kHoldsRecords = requires(const Json& json) { T::FromJson(json); };

    static Wrapper FromJson(const Json& json) {
        Wrapper wrapper;
        for (const Json& item : json.ItemsOf("Items")) {
            if constexpr (kHoldsRecords) {
                wrapper.Items.push_back(T::FromJson(item));
            } else {
                wrapper.Items.push_back(item.As<T>());
            }
        }
        return wrapper;
    }

    Json ToJson() const {
        Json items = Json::List();
        for (const T& item : Items) {
            if constexpr (kHoldsRecords) {
                items.Append(item.ToJson());
            } else {
                items.Append(item);
            }
        }
        return Json::Record().Set("Items", items);
    }

    std::vector<T> Items;
};

template <class T>
std::vector<T> FromJson(std::string_view json) {
    return Wrapper<T>::FromJson(Json::Parse(json, "array")).Items;
}

template <class T>
std::string ToJson(const std::vector<T>& array, bool prettyPrint = false) {
    return Wrapper<T>{array}.ToJson().Dump(prettyPrint);
}

}  // namespace coil::JsonArrays
