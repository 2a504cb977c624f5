#include "framework/persistence/PreferencesAdapter.h"

#include <algorithm>
#include <utility>

#include "framework/logging/Logger.h"
#include "platform/core/Numbers.h"
#include "platform/core/Strings.h"
#include "platform/device/Preferences.h"

namespace brinehold {
namespace {

/// In the order of reading: a key that is in several lists takes the type of the first.
constexpr std::pair<StoredType, const char*> DbStorageKeys[] = {
    {StoredType::Float, PreferencesAdapter::DbFloatKeys},   {StoredType::Int, PreferencesAdapter::DbIntKeys},
    {StoredType::String, PreferencesAdapter::DbStringKeys}, {StoredType::Bool, PreferencesAdapter::DbBoolKeys},
    {StoredType::Long, PreferencesAdapter::DbLongKeys},
};

/// Stored tags end in this text, so it must never change.
constexpr char TagLibrary[] = "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";

std::string GetTypeAndAssemblyString(StoredType type) {
    return PreferencesAdapter::TypeDelimeter + FullName(type) + PreferencesAdapter::TypeDelimeter + TagLibrary;
}

/// Only the exact form counts, so that a text which merely holds the delimiter stays a text.
std::optional<std::int64_t> ParseTaggedLong(const std::string& text) {
    const auto number = Numbers::TryParseInt64(text.substr(0, text.find(PreferencesAdapter::TypeDelimeter)));
    return number && text == ToText(*number) + GetTypeAndAssemblyString(StoredType::Long) ? number : std::nullopt;
}

bool Holds(const std::vector<std::string>& list, const std::string& entry) {
    return std::ranges::find(list, entry) != list.end();
}

}  // namespace

PreferencesAdapter::PreferencesAdapter(bool onlyUseStrings, std::string prefix)
    : logger(Logger::Factory::Create("Orvanto.Framework.Services.Persistence.Adapters.PreferencesAdapter")),
      onlyUseStrings(onlyUseStrings),
      prefix(std::move(prefix)) {
    ReadKeys();
}

void PreferencesAdapter::Set(const Variant& key, const Variant& value) {
    logger->Debug("Setting object of type: {0} for Key: {1}", FullName(StoredTypeOf(value)), key);
    if (StoredTypeOf(value) != StoredType::Other) {
        SetTyped(*this, key, value, false);
        return;
    }
    logger->Debug("UNKNOWN TYPE DETECTED FOR VALUE, SETTING WITH ASSEMBLY DATA for Key: {0}", key);
    SetString(key, SerializeObject(value), false);
}

void PreferencesAdapter::SetFloat(const Variant& key, float valueToSet, bool flush) {
    Write(key, valueToSet, flush);
}

void PreferencesAdapter::SetLong(const Variant& key, std::int64_t valueToSet, bool flush) {
    SetString(key, SerializeObject(valueToSet), flush);
}

void PreferencesAdapter::SetInt(const Variant& key, int valueToSet, bool flush) {
    Write(key, valueToSet, flush);
}

void PreferencesAdapter::SetString(const Variant& key, const std::string& valueToSet, bool flush) {
    Write(key, valueToSet, flush);
}

void PreferencesAdapter::SetBool(const Variant& key, bool valueToSet, bool flush) {
    Write(key, valueToSet, flush);
}

void PreferencesAdapter::Remove(const Variant& key) {
    for (auto& [type, list] : keys) {
        std::erase(list, ListEntry(key));
    }
    Preferences::DeleteKey(StoreKey(key));
}

void PreferencesAdapter::DeleteAll() {
    keys.clear();
    typeLookupTable.clear();
    Preferences::DeleteAll();
    Preferences::Save();
}

VariantList PreferencesAdapter::GetKeys() {
    VariantList found;
    for (const auto& [type, list] : keys) {
        for (const std::string& entry : list) {
            if (!IsTaggedKey(entry)) {
                found.emplace_back(entry);
                continue;
            }
            logger->Debug("Key of unknown type detected! Trying to convert: {0}", entry);
            if (const Variant key = RebuildKey(entry); !key.IsNull()) {
                found.push_back(key);
            }
        }
    }
    return found;
}

void PreferencesAdapter::PersistData() {
    WriteKeys();
    Preferences::Save();
}

Variant PreferencesAdapter::Get(const Variant& key, const Variant& defaultValue) {
    if (!HasKey(key)) {
        return defaultValue;
    }
    const StoredType type = GetTypeForKey(ConvertObjectToString(key)).value_or(StoredType::String);
    logger->Debug("Getting object of type: {0} for Key: {1}", FullName(type), key);
    switch (type) {
        case StoredType::Int:
            return GetInt(key, defaultValue.ToInt());
        case StoredType::Float:
            return GetFloat(key, defaultValue.ToFloat());
        case StoredType::Bool:
            return GetBool(key, defaultValue.ToBool());
        default:
            const std::string text = GetString(key, defaultValue.ToString());
            return ParseTaggedLong(text) ? DeserializeObject(text) : Variant(text);
    }
}

bool PreferencesAdapter::HasKey(const Variant& key) {
    return Preferences::HasKey(StoreKey(key));
}

float PreferencesAdapter::GetFloat(const Variant& key, float def) {
    if (!HasKey(key)) {
        return def;
    }
    return onlyUseStrings ? Numbers::ParseFloat(GetString(key)) : Preferences::GetFloat(StoreKey(key));
}

std::int64_t PreferencesAdapter::GetLong(const Variant& key, std::int64_t def) {
    return Get(key, def).As<std::int64_t>();
}

int PreferencesAdapter::GetInt(const Variant& key, int def) {
    if (!HasKey(key)) {
        return def;
    }
    return onlyUseStrings ? Numbers::ParseInt(GetString(key)) : Preferences::GetInt(StoreKey(key));
}

std::string PreferencesAdapter::GetString(const Variant& key, const std::string& def) {
    return HasKey(key) ? Preferences::GetString(StoreKey(key)) : def;
}

bool PreferencesAdapter::GetBool(const Variant& key, bool def) {
    if (!HasKey(key)) {
        return def;
    }
    return onlyUseStrings ? Numbers::ParseBool(GetString(key)) : Preferences::GetInt(StoreKey(key)) == 1;
}

void PreferencesAdapter::ReadKeys() {
    for (const auto& [type, listKey] : DbStorageKeys) {
        const std::string list = Preferences::GetString(prefix + listKey);
        const std::vector<std::string> entries = Strings::Split(list, Delimeter, Strings::SplitOptions::RemoveEmpty);
        if (!entries.empty()) {
            logger->Debug("Reading in keys from Preferences for type '{0}': {1}", FullName(type), list);
        }
        for (const std::string& entry : entries) {
            ReadKey(type, entry);
        }
    }
}

void PreferencesAdapter::ReadKey(StoredType type, const std::string& entry) {
    logger->Debug("Checking key: {0}", entry);
    Variant key = entry;
    if (IsTaggedKey(entry)) {
        logger->Debug("Key of unknown type detected! Trying to convert...");
        key = RebuildKey(entry);
    }
    if (key.IsNull() || !HasKey(key) || Holds(keys[type], entry)) {
        return;
    }
    logger->Debug("Adding key: {0}, to store for {1}", entry, FullName(type));
    typeLookupTable.try_emplace(ConvertObjectToString(key), type);
    keys[type].push_back(entry);
}

void PreferencesAdapter::WriteKeys() {
    for (const auto& [type, listKey] : DbStorageKeys) {
        if (keys[type].empty()) {
            Preferences::DeleteKey(prefix + listKey);
            continue;
        }
        logger->Debug("Saving all keys of type {0} to disk!", FullName(type));
        const std::string list = Strings::Join(Delimeter, keys[type]);
        logger->Debug("Writing type {0}: {1}", FullName(type), list);
        Preferences::SetString(prefix + listKey, list);
    }
}

void PreferencesAdapter::AddKey(StoredType dataType, const Variant& key) {
    if (const std::string entry = ListEntry(key); !Holds(keys[dataType], entry)) {
        keys[dataType].push_back(entry);
        typeLookupTable.insert_or_assign(ConvertObjectToString(key), dataType);
    }
}

/// Every listed key is in the lookup table, so the lists need no search.
std::optional<StoredType> PreferencesAdapter::GetTypeForKey(const std::string& keyText) const {
    const auto found = typeLookupTable.find(keyText);
    if (found == typeLookupTable.end()) {
        return std::nullopt;
    }
    logger->Debug("'{0}' present in _typeLookupTable! Returning type: {1}", keyText, FullName(found->second));
    return found->second;
}

void PreferencesAdapter::Write(const Variant& key, const Variant& value, bool flush) {
    const StoredType type = onlyUseStrings ? StoredType::String : StoredTypeOf(value);
    AddKey(type, key);
    if (type == StoredType::String) {
        Preferences::SetString(StoreKey(key), value.ToString());
    } else if (type == StoredType::Float) {
        Preferences::SetFloat(StoreKey(key), value.ToFloat());
    } else {
        Preferences::SetInt(StoreKey(key), value.ToInt());
    }
    if (flush) {
        PersistData();
    }
}

std::string PreferencesAdapter::ListEntry(const Variant& key) const {
    return key.Is<std::string>() ? key.ToString() : SerializeObject(key);
}

/// A string key may hold the delimiter too, but then the store has a value under that very text.
bool PreferencesAdapter::IsTaggedKey(const std::string& entry) const {
    return Strings::Contains(entry, TypeDelimeter) && !Preferences::HasKey(prefix + entry);
}

Variant PreferencesAdapter::RebuildKey(const std::string& entry) const {
    Variant key = DeserializeObject(entry);
    if (!key.IsNull()) {
        logger->Debug("Rebuilt object is of type '{0}', with the data: {1}", FullName(StoredTypeOf(key)), key);
    }
    return key;
}

std::string PreferencesAdapter::ConvertObjectToString(const Variant& objToConvert) const {
    const StoredType type = StoredTypeOf(objToConvert);
    if (type != StoredType::Other || objToConvert.IsNumber() || objToConvert.IsEnum()) {
        return objToConvert.ToString();
    }
    logger->Fatal("Converter type: {0} is unable to read/write from a string, throwing an exception...",
                  FullName(type));
    const char* reason = objToConvert.IsNull()
                             ? "We can't convert it to a string! ...nor can we convert it back from a string! "
                             : "We can't convert it back from a string! ";
    throw InvalidOperationError(Format("Can't convert object: '{0}' of type: '{1}' to a string, because: {2}",
                                       objToConvert, FullName(type), reason));
}

std::string PreferencesAdapter::SerializeObject(const Variant& objToSerialize) const {
    return ConvertObjectToString(objToSerialize) + GetTypeAndAssemblyString(StoredTypeOf(objToSerialize));
}

Variant PreferencesAdapter::DeserializeObject(const std::string& objectDefinition) const {
    const std::optional<std::int64_t> number = ParseTaggedLong(objectDefinition);
    if (!number) {
        logger->Error("Something went wrong rebuilding our object!", FormatError("The text is not a tagged long"));
    }
    return number;
}

}  // namespace brinehold
