#include "framework/persistence/IDataStoreAdapter.h"

#include <typeinfo>

#include "framework/persistence/StoredType.h"
#include "platform/core/ReadableTypeName.h"

namespace brinehold {

void SetTyped(IWDataStore& store, const Variant& key, const Variant& value, bool flush) {
    switch (StoredTypeOf(value)) {
        case StoredType::Int:
            return store.SetInt(key, value.As<int>(), flush);
        case StoredType::Long:
            return store.SetLong(key, value.As<std::int64_t>(), flush);
        case StoredType::Float:
            return store.SetFloat(key, value.As<float>(), flush);
        case StoredType::String:
            return store.SetString(key, value.As<std::string>(), flush);
        case StoredType::Bool:
            return store.SetBool(key, value.As<bool>(), flush);
        case StoredType::Other:
            return store.Set(key, value);
    }
}

Variant GetTyped(IRDataStore& store, const Variant& key, const Variant& def) {
    switch (StoredTypeOf(def)) {
        case StoredType::Int:
            return store.GetInt(key, def.As<int>());
        case StoredType::Long:
            return store.GetLong(key, def.As<std::int64_t>());
        case StoredType::Float:
            return store.GetFloat(key, def.As<float>());
        case StoredType::String:
            return store.GetString(key, def.As<std::string>());
        case StoredType::Bool:
            return store.GetBool(key, def.As<bool>());
        default:
            return store.Get(key, def);
    }
}

std::string DescribeAdapter(const IDataStoreAdapter& adapter) {
    return ReadableTypeName(typeid(adapter));
}

}  // namespace brinehold
