/*
 * Demangles a type's name, or returns the raw name when that fails.
 */
#include "platform/core/ReadableTypeName.h"

#include <cstdlib>
#include <memory>

#include <cxxabi.h>

namespace brinehold {

std::string ReadableTypeName(const std::type_info& type) {
    // The demangler allocates with `malloc`, so `free` must release it.
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           &std::free);
    return name ? name.get() : type.name();
}

}  // namespace brinehold
