#pragma once

#include <string>

#include "framework/persistence/IPersistencyService.h"
#include "framework/utilities/JsonExtensions.h"

namespace brinehold {

/// Records that the persistence service keeps as JSON text.
namespace StoredJson {

/// Empty when the key is missing or holds null. Damaged text is reported and counts as missing.
template <class T>
Ref<T> Find(IPersistencyService& store, const std::string& key) {
    return JsonExtensions::Deserialize<T>(store.GetString(key));
}

template <class T>
T Read(IPersistencyService& store, const std::string& key) {
    const Ref<T> stored = Find<T>(store, key);
    return stored ? *stored : T();
}

/// Flushes at once.
template <class T>
void Write(IPersistencyService& store, const std::string& key, const T& value) {
    store.SetString(key, ToJson(value), /*flush=*/true);
}

}  // namespace StoredJson

}  // namespace brinehold
