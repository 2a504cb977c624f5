#include "framework/persistence/StoredType.h"

#include <array>
#include <cstdint>

#include "framework/utilities/Redaction.h"

namespace brinehold {

StoredType StoredTypeOf(const Variant& value) {
    if (value.Is<int>()) {
        return StoredType::Int;
    }
    if (value.Is<std::int64_t>()) {
        return StoredType::Long;
    }
    if (value.Is<float>()) {
        return StoredType::Float;
    }
    if (value.Is<std::string>()) {
        return StoredType::String;
    }
    return value.Is<bool>() ? StoredType::Bool : StoredType::Other;
}

std::string FullName(StoredType type) {
    constexpr std::array Names{"System.Int32",  "System.Int64",   "System.Single",
                               "System.String", "System.Boolean", "System.Object"};
    return Names.at(static_cast<std::size_t>(type));
}

std::string DescribeStoredValue(const Variant& key, const Variant& value) {
    return value.IsNull() ? "NULL" : Redaction::OfValue(key.ToString(), value.ToString());
}

}  // namespace brinehold
