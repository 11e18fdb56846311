/*
 * Wraps the library's JSON values in handles that remember their place, so that a failed read can
 * name the source and the path. Parsing makes a root node; indexing and listing make child nodes
 * that point into the same document with a longer path. Typed reads check the kind before they
 * convert, and report through `Fail`. Values built for writing start as roots of their own and are
 * copied into their parent.
 */
#include "platform/core/Json.h"

#include <charconv>
#include <limits>

#include <nlohmann/json.hpp>

#include "platform/core/Error.h"

namespace coil {

using Value = nlohmann::ordered_json;

// A value with its place in the document. Copies of a `Json` share one node, so a change made
// through one shows in the others.
struct Json::Node {
    // Shares the ownership of the whole document.
    std::shared_ptr<Value> value;
    std::string source;
    std::string path;

    static std::shared_ptr<Node> Root(Value value, std::string_view source = {}) {
        return std::make_shared<Node>(
            Node{std::make_shared<Value>(std::move(value)), std::string(source), {}});
    }

    std::shared_ptr<Node> Child(Value& child, std::string childPath) const {
        // Points at the child but counts as an owner of the whole document, which therefore
        // outlives the handle it was reached through.
        return std::make_shared<Node>(Node{{value, &child}, source, std::move(childPath)});
    }

    std::string PathOf(std::string_view key) const {
        // "groups[2]" and "count" give "groups[2].count"; at the root there is no leading dot.
        return fmt::format("{}{}{}", path, path.empty() ? "" : ".", key);
    }
};

Json::Json(std::shared_ptr<Node> node) : node(std::move(node)) {}

Json Json::Parse(std::string_view text, std::string_view source) {
    // Copying a value recurses, so a text of nothing but brackets could overflow the stack.
    constexpr int kDeepestNesting = 64;
    // The parser calls this as it goes, so the error stops it early. `Error` is not one of the
    // library's exceptions and passes the catch below unchanged.
    const auto limitDepth = [source](int depth, Value::parse_event_t, Value&) {
        if (depth > kDeepestNesting) throw Error("{}: nested too deeply", source);
        return true;
    };
    try {
        // The two flags turn on exceptions and the skipping of comments.
        return Json(Node::Root(Value::parse(text, limitDepth, true, true), source));
    } catch (const Value::exception& failure) {
        // What comes before the first space is the library's error code.
        const std::string_view message = failure.what();
        // Without any space, `find` gives `npos`, the sum wraps to 0 and the whole message is
        // kept.
        throw Error("{}: {}", source, message.substr(message.find(' ') + 1));
    }
}

void Json::Fail(std::string_view reason) const {
    throw Error("{}: {}{}{}", node->source, node->path, node->path.empty() ? "" : ": ", reason);
}

bool Json::Has(std::string_view key) const {
    if (!node->value->is_object()) Fail("expected an object");
    return node->value->contains(std::string(key));
}

Json Json::operator[](std::string_view key) const {
    if (!Has(key)) throw Error("{}: {}: missing", node->source, node->PathOf(key));
    return Json(node->Child(node->value->at(std::string(key)), node->PathOf(key)));
}

std::vector<std::string> Json::Keys() const {
    if (!node->value->is_object()) Fail("expected an object");
    std::vector<std::string> keys;
    for (const auto& field : node->value->items()) keys.push_back(field.key());
    return keys;
}

void Json::AllowOnly(std::initializer_list<std::string_view> keys) const {
    for (const std::string& key : Keys()) {
        // Indexing first makes the error name the stray field rather than the object around it.
        if (std::ranges::find(keys, key) == keys.end()) (*this)[key].Fail("unknown field");
    }
}

std::vector<Json> Json::Items() const {
    if (!node->value->is_array()) Fail("expected a list");
    std::vector<Json> items;
    for (Value& item : *node->value) {
        // The size before the push is this item's index, so the first path ends in [0].
        items.push_back(Json(node->Child(item, fmt::format("{}[{}]", node->path, items.size()))));
    }
    return items;
}

std::vector<Json> Json::ItemsOf(std::string_view key) const {
    // A field that is present but not a list, null included, still fails.
    return Has(key) ? (*this)[key].Items() : std::vector<Json>{};
}

template <>
bool Json::As<bool>() const {
    if (!node->value->is_boolean()) Fail("expected true or false");
    return node->value->get<bool>();
}

template <>
int Json::As<int>() const {
    // The library goes by how the number is written, so 3.0 is rejected here.
    if (!node->value->is_number_integer()) Fail("expected a whole number");
    const auto number = node->value->get<double>();
    // A double holds every int exactly, so a difference means the number was out of range:
    // 3000000000 saturates to 2147483647.
    if (number != SaturatingInt(number)) Fail("the number is too large");
    return static_cast<int>(number);
}

template <>
float Json::As<float>() const {
    if (!node->value->is_number()) Fail("expected a number");
    const auto number = node->value->get<double>();
    if (std::abs(number) > std::numeric_limits<float>::max()) Fail("the number is too large");
    return static_cast<float>(number);
}

template <>
std::string Json::As<std::string>() const {
    if (!node->value->is_string()) Fail("expected a text");
    return node->value->get<std::string>();
}

template <>
Vec2 Json::As<Vec2>() const {
    const std::vector<Json> items = Items();
    if (items.size() != 2) Fail("expected two numbers");
    return {items[0].As<float>(), items[1].As<float>()};
}

template <>
Vec3 Json::As<Vec3>() const {
    const std::vector<Json> items = Items();
    if (items.size() != 3) Fail("expected three numbers");
    return {items[0].As<float>(), items[1].As<float>(), items[2].As<float>()};
}

template <>
Color Json::As<Color>() const {
    const auto text = As<std::string>();
    const char* end = text.data() + text.size();
    std::uint32_t rgb = 0;
    // Parsing stops at the first character that is not a hex digit, so "3d8bfg" ends short of
    // `end`. The length check is needed because fewer digits would parse too.
    if (text.size() != 6 || std::from_chars(text.data(), end, rgb, 16).ptr != end) {
        Fail("expected a colour like 3d8bff");
    }
    return Color::Hex(rgb);
}

template <>
Curve Json::As<Curve>() const {
    std::vector<Vec2> keys;
    for (const Json& item : Items()) {
        const auto key = item.As<Vec2>();
        // Equal times are refused as well, since the curve divides by the time between
        // neighbouring keys.
        if (!keys.empty() && key.x <= keys.back().x) item.Fail("times must ascend");
        keys.push_back(key);
    }
    if (keys.empty()) Fail("expected at least one key");
    return Curve(keys);
}

int Json::Count(int most) const {
    const int count = As<int>();
    if (count < 1 || count > most) Fail(fmt::format("expected 1 to {}", most));
    return count;
}

std::string Json::Word() const {
    return As<std::string>();
}

Json Json::Record() {
    return Json(Node::Root(Value::object()));
}

Json Json::List() {
    return Json(Node::Root(Value::array()));
}

Json::Json(bool value) : node(Node::Root(value)) {}

Json::Json(int value) : node(Node::Root(value)) {}

// The library stores a double, so 0.1f is written with the digits of the widened value,
// 0.10000000149011612.
Json::Json(float value) : node(Node::Root(value)) {}

Json::Json(std::string_view value) : node(Node::Root(value)) {}

// Stores a copy, so later changes to `value` do not reach this record. Setting a key again
// replaces its value and keeps its position.
Json& Json::Set(std::string_view key, const Json& value) {
    (*node->value)[std::string(key)] = *value.node->value;
    return *this;
}

Json& Json::Append(const Json& value) {
    node->value->push_back(*value.node->value);
    return *this;
}

std::string Json::Dump(bool indented) const {
    // An indent of -1 puts everything on one line. Invalid UTF-8 is written as replacement
    // characters instead of throwing.
    return node->value->dump(indented ? 4 : -1, ' ', false, Value::error_handler_t::replace);
}

}  // namespace coil
