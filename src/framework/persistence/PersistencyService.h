#pragma once

#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "framework/persistence/IDataStoreAdapter.h"
#include "framework/persistence/IPersistencyService.h"
#include "framework/persistence/StoredType.h"
#include "framework/services/AbstractService.h"

namespace brinehold {

/// Keeps every value in memory, one table for each type, and mirrors each change into its back ends. It loads them
/// when it wakes, and reads are served from memory alone.
class PersistencyService : public AbstractService, public IPersistencyService {
public:
    explicit PersistencyService(std::vector<Ref<IDataStoreAdapter>> backEndDBs);

    void Awake() override;
    void Start() override;
    void Destroy() override;

    ListenerId AddListener(const Variant& key, Owner owner, OnKeyChangedEvent callback) override;
    void RemoveListener(const Variant& key, ListenerId listener) override;

    void SetFloat(const Variant& key, float valueToSet, bool flush = false) override;
    void SetLong(const Variant& key, std::int64_t valueToSet, bool flush = false) override;
    void SetInt(const Variant& key, int valueToSet, bool flush = false) override;
    void SetString(const Variant& key, const std::string& valueToSet, bool flush = false) override;
    void SetBool(const Variant& key, bool valueToSet, bool flush = false) override;
    void Remove(const Variant& key) override;
    void DeleteAll() override;
    VariantList GetKeys() const override;
    void PersistData() override;

    bool HasKey(const Variant& key) const override;
    float GetFloat(const Variant& key, float def = 0) override;
    std::int64_t GetLong(const Variant& key, std::int64_t def = 0) override;
    int GetInt(const Variant& key, int def = 0) override;
    std::string GetString(const Variant& key, const std::string& def = "") override;
    bool GetBool(const Variant& key, bool def = false) override;

    /// The value under whichever type the key resolves to.
    Variant Get(const Variant& key, const Variant& defaultValue = {}) const;
    /// Stores a value of any type. Unlike the typed sets, it lets a back end's exception through.
    void Set(const Variant& key, const Variant& value);

    /// A back end that is added later is never on trial.
    void AddDatabase(const Ref<IDataStoreAdapter>& adapter);
    void RemoveDatabase(const Ref<IDataStoreAdapter>& adapter);
    void SyncDatabases();
    void LocalToForeignSync(bool flush);
    void ForeignToLocalSync();

    /// A typed set writes only its own table, so a key can be in several. The earliest `StoredType` wins.
    std::optional<StoredType> GetTypeForKey(const Variant& key) const;
    bool VerifyKeyType(const Variant& key, StoredType verificationKey) const;

private:
    using Table = StoreKeyMap<Variant>;
    /// True when the back end agrees with the service.
    using DataInconsistencyDelegate = std::function<bool(IDataStoreAdapterFuture&)>;

    /// The type's table, made when it is first needed.
    Table& CheckType(StoredType typeToCheck) { return localCache[typeToCheck]; }
    void Write(const Variant& key, const Variant& value, bool flush);
    Variant Read(const Variant& key, const Variant& def);
    void ForEachAdapter(const Action<IDataStoreAdapter&>& callable);
    void ExecDbMethod(IDataStoreAdapter& db, const Action<IDataStoreAdapter&>& callable) const;
    void FireEvent(const Variant& key, const Variant& value) const;
    void CheckDataInconsistenciesForFutureAdapters(const DataInconsistencyDelegate& agrees, const Variant& key,
                                                   const Variant& value);
    void SendAdapterFailureEvent(const Variant& key, const Variant& value, IDataStoreAdapterFuture& futureAdapter);

    std::map<StoredType, Table> localCache;
    std::vector<Ref<IDataStoreAdapter>> adapters;
    std::vector<Ref<IDataStoreAdapterFuture>> futureAdapters;
    StoreKeyMap<Ref<Event<const Variant&, const Variant&>>> eventListeners;
    /// The keys whose disagreement has been reported.
    VariantList dataInconsistencyLock;
};

}  // namespace brinehold
