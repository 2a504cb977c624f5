#pragma once

#include <map>
#include <optional>
#include <utility>

namespace brinehold {

/// A map with a name, in which a put says whether it may replace a value.
template <class K, class V>
class KeyValueContainer {
public:
    KeyValueContainer() = default;
    explicit KeyValueContainer(K containerKey) : ContainerKey(std::move(containerKey)) {}

    void Put(const K& key, V value, bool updateIfExists) {
        if (updateIfExists || !Contains(key)) {
            dataMap.insert_or_assign(key, std::move(value));
        }
    }

    /// An empty value for a missing key.
    V Get(const K& key) const { return Contains(key) ? dataMap.at(key) : V(); }
    bool Contains(const K& key) const { return dataMap.contains(key); }
    void Remove(const K& key) { dataMap.erase(key); }
    void Clear() { dataMap.clear(); }
    int Count() const { return static_cast<int>(dataMap.size()); }

    std::optional<K> ContainerKey;

private:
    std::map<K, V> dataMap;
};

}  // namespace brinehold
