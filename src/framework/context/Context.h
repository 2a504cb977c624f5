#pragma once

#include <any>
#include <map>
#include <optional>
#include <string>

#include "framework/context/KeyValueContainer.h"

namespace brinehold {

/// The named sets of values from which the framework's services take their configuration. A value may be of any type,
/// and each reader knows which it expects; text is always kept as `std::string`.
///
/// Only `CreateContext` throws. Everything else answers false or nothing for a missing context or key.
class Context {
public:
    static Context& GetInstance();
    /// Forgets every context.
    static void Destroy();

    /// An existing context is kept unless `forceOverrideFlag` is set.
    void CreateContext(const std::string& contextKey, bool forceOverrideFlag = false);
    bool HasContext(const std::string& contextKey) const;

    bool PutData(const std::string& contextKey, const std::string& dataKey, std::any dataValue, bool updateIfExists);
    void RemoveData(const std::string& contextKey, const std::string& dataKey);
    bool ContainsData(const std::string& contextKey, const std::string& dataKey) const;
    std::any GetData(const std::string& contextKey, const std::string& dataKey) const;

    /// Nothing unless the value is exactly a `T`.
    template <class T>
    std::optional<T> GetData(const std::string& contextKey, const std::string& dataKey) const {
        const std::any value = GetData(contextKey, dataKey);
        const T* typed = std::any_cast<T>(&value);
        return typed ? std::optional<T>(*typed) : std::nullopt;
    }

private:
    std::map<std::string, KeyValueContainer<std::string, std::any>> contextMap;
};

}  // namespace brinehold
