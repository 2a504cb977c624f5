/*
 * Names an exception by its dynamic type, cutting after the last colon before any template
 * arguments.
 */
#include "platform/core/Errors.h"

#include <typeinfo>

#include "platform/core/ReadableTypeName.h"

namespace brinehold {

std::string ErrorTypeName(const std::exception& error) {
    const std::string name = ReadableTypeName(typeid(error));
    return name.substr(name.rfind(':', name.find('<')) + 1);
}

}  // namespace brinehold
