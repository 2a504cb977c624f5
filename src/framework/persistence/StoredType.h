#pragma once

#include <cstddef>
#include <string>

#include "platform/core/Variant.h"

namespace brinehold {

/// The types that the key-value store tells apart, in the order in which it resolves a key that it holds under several.
enum class StoredType { Int, Long, Float, String, Bool, Other };

StoredType StoredTypeOf(const Variant& value);
/// The name by which stored texts and failure reports know the type, such as "System.Int32".
std::string FullName(StoredType type);

/// Keys may be of any type that has a text form; everybody uses strings.
struct StoreKeyHash {
    std::size_t operator()(const Variant& key) const { return std::hash<std::string>()(key.ToString()); }
};

template <class Value>
using StoreKeyMap = OrderedMap<Variant, Value, StoreKeyHash>;

/// A stored value as a log line or a report may show it: "NULL" for none, and never a token.
std::string DescribeStoredValue(const Variant& key, const Variant& value);

}  // namespace brinehold
