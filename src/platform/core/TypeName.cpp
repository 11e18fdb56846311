/*
 * Gives a type's readable name without a leading coil:: prefix, so coil::Camera becomes Camera;
 * when demangling fails, it falls back on the raw name from type_info.
 */
#include "platform/core/TypeName.h"

#include <cstdlib>
#include <memory>
#include <string_view>

#include <cxxabi.h>

namespace coil {

std::string TypeName(const std::type_info& type) {
    const std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
    std::string_view name = demangled ? demangled.get() : type.name();
    constexpr std::string_view kNamespace = "coil::";
    if (name.starts_with(kNamespace)) name.remove_prefix(kNamespace.size());
    return std::string(name);
}

}  // namespace coil
