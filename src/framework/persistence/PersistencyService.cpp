#include "framework/persistence/PersistencyService.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace brinehold {
namespace {

bool Agree(const Variant& ours, const Variant& theirs) {
    if (!ours.Is<float>()) {
        return ours == theirs;
    }
    const float a = ours.As<float>();
    const float b = theirs.As<float>();
    return std::abs(a - b) <
           std::max(1e-6f * std::max(std::abs(a), std::abs(b)), 8 * std::numeric_limits<float>::denorm_min());
}

}  // namespace

PersistencyService::PersistencyService(std::vector<Ref<IDataStoreAdapter>> backEndDBs)
    : AbstractService("Orvanto.Framework.Services.Persistence.PersistencyService"), adapters(std::move(backEndDBs)) {
    for (const Ref<IDataStoreAdapter>& adapter : adapters) {
        if (const auto future = RefCast<IDataStoreAdapterFuture>(adapter)) {
            futureAdapters.push_back(future);
        }
    }
}

void PersistencyService::Awake() {
    SyncDatabases();
}

void PersistencyService::Start() {
    logger->Info("Databases set up and ready!");
}

void PersistencyService::Destroy() {
    SyncDatabases();
}

ListenerId PersistencyService::AddListener(const Variant& key, Owner owner, OnKeyChangedEvent callback) {
    auto& listeners = eventListeners[key];
    if (!listeners) {
        listeners = MakeRef<Event<const Variant&, const Variant&>>();
    }
    return listeners->Add(std::move(owner), std::move(callback));
}

void PersistencyService::RemoveListener(const Variant& key, ListenerId listener) {
    if (const auto listeners = eventListeners.GetOr(key)) {
        listeners->Remove(listener);
    }
}

void PersistencyService::SetFloat(const Variant& key, float valueToSet, bool flush) {
    Write(key, valueToSet, flush);
}

void PersistencyService::SetLong(const Variant& key, std::int64_t valueToSet, bool flush) {
    Write(key, valueToSet, flush);
}

void PersistencyService::SetInt(const Variant& key, int valueToSet, bool flush) {
    Write(key, valueToSet, flush);
}

void PersistencyService::SetString(const Variant& key, const std::string& valueToSet, bool flush) {
    Write(key, valueToSet, flush);
}

void PersistencyService::SetBool(const Variant& key, bool valueToSet, bool flush) {
    Write(key, valueToSet, flush);
}

void PersistencyService::Remove(const Variant& key) {
    for (auto& [type, table] : localCache) {
        table.erase(key);
    }
    ForEachAdapter([&](IDataStoreAdapter& db) { db.Remove(key); });
}

void PersistencyService::DeleteAll() {
    localCache.clear();
    ForEachAdapter(&IDataStoreAdapter::DeleteAll);
}

VariantList PersistencyService::GetKeys() const {
    VariantList keys;
    for (const auto& [type, table] : localCache) {
        for (const auto& [key, value] : table) {
            keys.push_back(key);
        }
    }
    return keys;
}

void PersistencyService::PersistData() {
    ForEachAdapter(&IDataStoreAdapter::PersistData);
}

bool PersistencyService::HasKey(const Variant& key) const {
    return GetTypeForKey(key).has_value();
}

float PersistencyService::GetFloat(const Variant& key, float def) {
    return Read(key, def).As<float>();
}

std::int64_t PersistencyService::GetLong(const Variant& key, std::int64_t def) {
    return Read(key, def).As<std::int64_t>();
}

int PersistencyService::GetInt(const Variant& key, int def) {
    return Read(key, def).As<int>();
}

std::string PersistencyService::GetString(const Variant& key, const std::string& def) {
    return Read(key, def).As<std::string>();
}

bool PersistencyService::GetBool(const Variant& key, bool def) {
    return Read(key, def).As<bool>();
}

Variant PersistencyService::Get(const Variant& key, const Variant& defaultValue) const {
    const std::optional<StoredType> type = GetTypeForKey(key);
    return type ? localCache.at(*type).at(key) : defaultValue;
}

void PersistencyService::Set(const Variant& key, const Variant& value) {
    if (value.IsNull()) {
        throw ArgumentError(Format("There is no value to store under {0}", key));
    }
    CheckType(StoredTypeOf(value)).insert_or_assign(key, value);
    for (const Ref<IDataStoreAdapter>& adapter : adapters) {
        adapter->Set(key, value);
    }
    FireEvent(key, value);
}

void PersistencyService::AddDatabase(const Ref<IDataStoreAdapter>& adapter) {
    if (std::ranges::count(adapters, adapter) == 0) {
        adapters.push_back(adapter);
        SyncDatabases();
    }
}

void PersistencyService::RemoveDatabase(const Ref<IDataStoreAdapter>& adapter) {
    if (std::erase(adapters, adapter) > 0) {
        SyncDatabases();
    }
}

void PersistencyService::SyncDatabases() {
    logger->Info("Syncing databases!");
    LocalToForeignSync(true);
    ForeignToLocalSync();
}

void PersistencyService::LocalToForeignSync(bool flush) {
    for (const Ref<IDataStoreAdapter>& adapter : std::vector(adapters)) {
        // A back end has one value for each key, so it gets the one that the key resolves to.
        for (const Variant& key : GetKeys()) {
            const Variant cached = Get(key);
            SetTyped(*adapter, key, StoredTypeOf(cached) == StoredType::Other ? cached : Read(key, cached), false);
        }
        if (flush) {
            adapter->PersistData();
        }
    }
}

void PersistencyService::ForeignToLocalSync() {
    for (const Ref<IDataStoreAdapter>& adapter : std::vector(adapters)) {
        if (RefCast<IDataStoreAdapterFuture>(adapter)) {
            continue;
        }
        for (const Variant& key : adapter->GetKeys()) {
            const Variant value = adapter->Get(key);
            logger->Debug("[MultiBackendDatabase] Reading in key from foreign DB: {0}, with value: {1}", key,
                          DescribeStoredValue(key, value));
            if (!value.IsNull()) {
                Set(key, value);
            }
        }
    }
}

std::optional<StoredType> PersistencyService::GetTypeForKey(const Variant& key) const {
    for (const auto& [type, table] : localCache) {
        if (table.contains(key)) {
            return type;
        }
    }
    return std::nullopt;
}

bool PersistencyService::VerifyKeyType(const Variant& key, StoredType verificationKey) const {
    const std::optional<StoredType> actual = GetTypeForKey(key);
    if (actual != verificationKey) {
        logger->Warn("Key Type verification failed for {0}. Actual Type: {1} Wanted Type: {2}", key,
                     actual ? FullName(*actual) : "", FullName(verificationKey));
    }
    return actual == verificationKey;
}

void PersistencyService::Write(const Variant& key, const Variant& value, bool flush) {
    CheckType(StoredTypeOf(value)).insert_or_assign(key, value);
    ForEachAdapter([&](IDataStoreAdapter& db) { SetTyped(db, key, value, flush); });
    FireEvent(key, value);
}

/// The type of `def` is the type that is asked for.
Variant PersistencyService::Read(const Variant& key, const Variant& def) {
    if (HasKey(key) && !VerifyKeyType(key, StoredTypeOf(def))) {
        return def;
    }
    const Variant result = Get(key, def);
    const auto agrees = [&](IDataStoreAdapterFuture& adapter) { return Agree(result, GetTyped(adapter, key, def)); };
    CheckDataInconsistenciesForFutureAdapters(agrees, key, result);
    return result;
}

void PersistencyService::ForEachAdapter(const Action<IDataStoreAdapter&>& callable) {
    for (const Ref<IDataStoreAdapter>& adapter : adapters) {
        ExecDbMethod(*adapter, callable);
    }
}

void PersistencyService::ExecDbMethod(IDataStoreAdapter& db, const Action<IDataStoreAdapter&>& callable) const {
    try {
        callable(db);
    } catch (const std::exception& error) {
        logger->Warn(
            "Future adapter got exception while writing: '{0}' when execution a command. Adapter: {1} Trace: {2}",
            error.what(), DescribeAdapter(db), ErrorTypeName(error));
    }
}

void PersistencyService::FireEvent(const Variant& key, const Variant& value) const {
    if (const auto listeners = eventListeners.GetOr(key)) {
        listeners->Raise(key, value);
    }
}

void PersistencyService::CheckDataInconsistenciesForFutureAdapters(const DataInconsistencyDelegate& agrees,
                                                                   const Variant& key, const Variant& value) {
    for (const Ref<IDataStoreAdapterFuture>& adapter : futureAdapters) {
        try {
            if (!agrees(*adapter)) {
                SendAdapterFailureEvent(key, value, *adapter);
            }
        } catch (const std::exception& error) {
            logger->Warn(
                "Future adapter got exception while reading: '{0}' when execution a command. Adapter: {1} Trace: {2}",
                error.what(), DescribeAdapter(*adapter), ErrorTypeName(error));
        }
    }
}

void PersistencyService::SendAdapterFailureEvent(const Variant& key, const Variant& value,
                                                 IDataStoreAdapterFuture& futureAdapter) {
    if (std::ranges::count(dataInconsistencyLock, key) > 0) {
        return;
    }
    dataInconsistencyLock.push_back(key);
    VariantMap payload{{"adapter", futureAdapter.Name()},
                       {"storage_key", key.ToString()},
                       {"actual_data", DescribeStoredValue(key, value)},
                       {"actual_data_type", FullName(StoredTypeOf(value))}};
    futureAdapter.FillPayloadForKey(key, payload);
    OnAdapterFailed.Raise(*this, {payload});
}

}  // namespace brinehold
