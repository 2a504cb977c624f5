#pragma once

#include <cstdint>
#include <string>

#include "framework/services/IService.h"
#include "platform/core/Event.h"
#include "platform/core/Variant.h"

namespace brinehold {

namespace PersistencyServiceConsts {
inline constexpr char SdkVersion[] = "4.0.1";
}  // namespace PersistencyServiceConsts

using OnKeyChangedEvent = Action<const Variant& /*key*/, const Variant& /*value*/>;

struct AdapterFailedEventArgs {
    const VariantMap Payload;
};

/// Typed values that stay on this device from one run to the next: flags, counters, ids and tokens.
///
/// A new key survives only once something has flushed: pass `flush`, or call `PersistData` after a batch. Reading a key
/// as another type than it holds gives the default, with a warning.
class IPersistencyService : public virtual IService {
public:
    /// Called on every set of the key, even to the value it already has, but not when it is removed.
    virtual ListenerId AddListener(const Variant& key, Owner owner, OnKeyChangedEvent callback) = 0;
    virtual void RemoveListener(const Variant& key, ListenerId listener) = 0;

    virtual void SetFloat(const Variant& key, float valueToSet, bool flush = false) = 0;
    virtual void SetLong(const Variant& key, std::int64_t valueToSet, bool flush = false) = 0;
    virtual void SetInt(const Variant& key, int valueToSet, bool flush = false) = 0;
    virtual void SetString(const Variant& key, const std::string& valueToSet, bool flush = false) = 0;
    virtual void SetBool(const Variant& key, bool valueToSet, bool flush = false) = 0;
    virtual void Remove(const Variant& key) = 0;
    /// Also wipes what others keep in the platform's preference store.
    virtual void DeleteAll() = 0;
    virtual VariantList GetKeys() const = 0;
    virtual void PersistData() = 0;

    virtual bool HasKey(const Variant& key) const = 0;
    virtual float GetFloat(const Variant& key, float def = 0) = 0;
    virtual std::int64_t GetLong(const Variant& key, std::int64_t def = 0) = 0;
    virtual int GetInt(const Variant& key, int def = 0) = 0;
    virtual std::string GetString(const Variant& key, const std::string& def = "") = 0;
    virtual bool GetBool(const Variant& key, bool def = false) = 0;

    /// A back end on trial disagreed about a key. Raised at most once for each key in a run.
    Event<IPersistencyService& /*sender*/, const AdapterFailedEventArgs&> OnAdapterFailed;
};

}  // namespace brinehold
