#pragma once

#include <type_traits>
#include <vector>

#include "platform/core/Random.h"

namespace brinehold {

namespace DictionaryExtensions {

/// The value under the key, or `optional` when the key is missing or holds a null `Variant`, `Ref` or `std::optional`.
template <class Map, class Value = typename Map::mapped_type>
Value Get(const Map& dict, const typename Map::key_type& key, std::type_identity_t<Value> optional = {}) {
    const auto found = dict.find(key);
    if (found == dict.end()) {
        return optional;
    }
    const Value& value = found->second;
    if constexpr (requires { value.IsNull(); }) {
        return value.IsNull() ? optional : value;
    } else if constexpr (requires { *value; }) {
        return value ? value : optional;
    } else {
        return value;
    }
}

}  // namespace DictionaryExtensions

namespace ArrayExtensions {

template <class T>
void Shuffle(std::vector<T>& array) {
    Random::Shuffle(array);
}

}  // namespace ArrayExtensions
}  // namespace brinehold
