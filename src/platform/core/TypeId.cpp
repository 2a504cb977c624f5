/*
 * Turns a type's compile-time signature into a readable name and uses it to report absent objects.
 */
#include "platform/core/TypeId.h"

#include <string_view>

#include "platform/core/Errors.h"

namespace brinehold {

std::string TypeId::Name() const {
    constexpr std::string_view Opening = "[T = ";
    std::string name = tag->signature;
    // Relies on the signature ending in "[T = name]"; the pop_back() below drops the closing
    // bracket.
    name.erase(0, name.find(Opening) + Opening.size());
    name.pop_back();
    for (const std::string_view scope : {"brinehold::", "(anonymous namespace)::"}) {
        for (auto at = name.find(scope); at != std::string::npos; at = name.find(scope)) {
            name.erase(at, scope.size());
        }
    }
    return name;
}

void ThrowNullReference(TypeId type) {
    throw NullReferenceError("Used a " + type.Name() + " that is absent or destroyed");
}

}  // namespace brinehold
