#pragma once

#include <cstdint>
#include <string>

#include "platform/core/Variant.h"

namespace brinehold {

/// The writing half of a key-value store. With `flush`, a write is durable when it returns.
class IWDataStore {
public:
    virtual ~IWDataStore() = default;

    /// Stores the value under its own type, without flushing.
    virtual void Set(const Variant& key, const Variant& value) = 0;
    virtual void SetFloat(const Variant& key, float valueToSet, bool flush = false) = 0;
    virtual void SetLong(const Variant& key, std::int64_t valueToSet, bool flush = false) = 0;
    virtual void SetInt(const Variant& key, int valueToSet, bool flush = false) = 0;
    virtual void SetString(const Variant& key, const std::string& valueToSet, bool flush = false) = 0;
    virtual void SetBool(const Variant& key, bool valueToSet, bool flush = false) = 0;
    virtual void Remove(const Variant& key) = 0;
    virtual void DeleteAll() = 0;
    virtual VariantList GetKeys() = 0;
    /// Makes every earlier write durable.
    virtual void PersistData() = 0;
};

/// The reading half of a key-value store.
class IRDataStore {
public:
    virtual ~IRDataStore() = default;

    /// The value with its own type.
    virtual Variant Get(const Variant& key, const Variant& defaultValue = {}) = 0;
    virtual bool HasKey(const Variant& key) = 0;
    virtual float GetFloat(const Variant& key, float def = 0) = 0;
    virtual std::int64_t GetLong(const Variant& key, std::int64_t def = 0) = 0;
    virtual int GetInt(const Variant& key, int def = 0) = 0;
    virtual std::string GetString(const Variant& key, const std::string& def = "") = 0;
    virtual bool GetBool(const Variant& key, bool def = false) = 0;
};

/// A back end of the `PersistencyService`.
class IDataStoreAdapter : public IWDataStore, public IRDataStore {};

/// A back end on trial. It is written like any other and every read is compared with it, but it is never believed.
class IDataStoreAdapterFuture : public virtual IDataStoreAdapter {
public:
    virtual std::string Name() const = 0;
    /// Adds what it knows of the key to the report of a disagreement.
    virtual void FillPayloadForKey(const Variant& key, VariantMap& payload) = 0;
};

/// A back end that can take over the entries of another.
class IDataStoreAdapterMigration {
public:
    virtual ~IDataStoreAdapterMigration() = default;

    virtual void MigrateFrom(IDataStoreAdapter& dataStoreAdapter, bool force = false) = 0;
};

/// Calls the typed setter that fits the value, or `Set` when none does.
void SetTyped(IWDataStore& store, const Variant& key, const Variant& value, bool flush);
/// Calls the typed getter that fits `def`, or `Get` when none does.
Variant GetTyped(IRDataStore& store, const Variant& key, const Variant& def);
/// The back end's class name, for logs.
std::string DescribeAdapter(const IDataStoreAdapter& adapter);

}  // namespace brinehold
