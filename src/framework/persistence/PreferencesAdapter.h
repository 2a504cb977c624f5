#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "framework/persistence/IDataStoreAdapter.h"
#include "framework/persistence/StoredType.h"
#include "platform/core/Ref.h"

namespace brinehold {

class Logger;

/// The back end that keeps values in the platform's preference store. That store cannot list its keys and knows neither
/// flags nor longs, so this also keeps one list of keys for each type there, and stores a long as a tagged text.
/// The lists are written on a flush; a key that never saw one is not found at the next start.
class PreferencesAdapter : public IDataStoreAdapter {
public:
    static constexpr char DbIntKeys[] = "database_int_Keys";
    static constexpr char DbLongKeys[] = "database_long_Keys";
    static constexpr char DbFloatKeys[] = "database_float_Keys";
    static constexpr char DbStringKeys[] = "database_string_Keys";
    static constexpr char DbBoolKeys[] = "database_bool_Keys";
    static constexpr char Delimeter[] = "||";
    static constexpr char TypeDelimeter[] = "#T#";

    /// With `onlyUseStrings` every value is stored as its text. `prefix` goes in front of every key in the store.
    explicit PreferencesAdapter(bool onlyUseStrings = false, std::string prefix = "");

    void Set(const Variant& key, const Variant& value) override;
    void SetFloat(const Variant& key, float valueToSet, bool flush = false) override;
    void SetLong(const Variant& key, std::int64_t valueToSet, bool flush = false) override;
    void SetInt(const Variant& key, int valueToSet, bool flush = false) override;
    void SetString(const Variant& key, const std::string& valueToSet, bool flush = false) override;
    void SetBool(const Variant& key, bool valueToSet, bool flush = false) override;
    void Remove(const Variant& key) override;
    /// Empties the whole preference store, on the disk too.
    void DeleteAll() override;
    VariantList GetKeys() override;
    void PersistData() override;

    Variant Get(const Variant& key, const Variant& defaultValue = {}) override;
    bool HasKey(const Variant& key) override;
    float GetFloat(const Variant& key, float def = 0) override;
    std::int64_t GetLong(const Variant& key, std::int64_t def = 0) override;
    int GetInt(const Variant& key, int def = 0) override;
    std::string GetString(const Variant& key, const std::string& def = "") override;
    bool GetBool(const Variant& key, bool def = false) override;

private:
    void ReadKeys();
    void ReadKey(StoredType type, const std::string& entry);
    void WriteKeys();
    void AddKey(StoredType dataType, const Variant& key);
    std::optional<StoredType> GetTypeForKey(const std::string& keyText) const;
    void Write(const Variant& key, const Variant& value, bool flush);

    std::string StoreKey(const Variant& key) const { return prefix + ConvertObjectToString(key); }
    std::string ListEntry(const Variant& key) const;
    bool IsTaggedKey(const std::string& entry) const;
    Variant RebuildKey(const std::string& entry) const;

    std::string ConvertObjectToString(const Variant& objToConvert) const;
    std::string SerializeObject(const Variant& objToSerialize) const;
    /// Rebuilds a tagged long. Anything else is logged and gives null.
    Variant DeserializeObject(const std::string& objectDefinition) const;

    Ref<Logger> logger;
    bool onlyUseStrings;
    std::string prefix;
    std::map<StoredType, std::vector<std::string>> keys;
    std::map<std::string, StoredType> typeLookupTable;
};

}  // namespace brinehold
