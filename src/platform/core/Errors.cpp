#include "platform/core/Errors.h"

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include <cxxabi.h>

namespace brinehold {

std::string ErrorTypeName(const std::exception& error) {
    const char* mangled = typeid(error).name();
    const std::unique_ptr<char, decltype(&std::free)> readable(abi::__cxa_demangle(mangled, nullptr, nullptr, nullptr),
                                                               &std::free);
    const std::string name = readable ? readable.get() : mangled;
    return name.substr(name.rfind(':', name.find('<')) + 1);
}

}  // namespace brinehold
