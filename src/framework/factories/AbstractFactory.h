#pragma once

#include <utility>

#include "framework/context/KeyValueContainer.h"

namespace brinehold {

/// A store of ready-made objects that takes none until it is initialised.
class IFactory {
public:
    virtual ~IFactory() = default;

    virtual void Init(bool preventValueOverride) = 0;
    virtual bool Destroy() = 0;
    virtual bool IsInitialized() const = 0;
};

/// Keeps its objects by key. With `preventValueOverride` the first value of a key stays, otherwise the last.
template <class K, class V>
class AbstractFactory : public IFactory {
public:
    void Init(bool preventValueOverride) override {
        factoryDataMap.Clear();
        keepsFirstValue = preventValueOverride;
        initialized = true;
    }

    bool Destroy() override { return true; }
    bool IsInitialized() const override { return initialized; }

    void Add(const K& key, V value) {
        if (initialized) {
            factoryDataMap.Put(key, std::move(value), !keepsFirstValue);
        }
    }

    V Get(const K& key) const { return factoryDataMap.Get(key); }
    void Remove(const K& key) { factoryDataMap.Remove(key); }
    bool Contains(const K& key) const { return factoryDataMap.Contains(key); }
    int Count() const { return factoryDataMap.Count(); }

private:
    KeyValueContainer<K, V> factoryDataMap;
    bool initialized = false;
    bool keepsFirstValue = false;
};

}  // namespace brinehold
