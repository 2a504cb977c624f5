#pragma once

#include <string>
#include <typeinfo>

namespace brinehold {

/// The name of a run-time type as source code spells it, with its namespaces.
std::string ReadableTypeName(const std::type_info& type);

}  // namespace brinehold
