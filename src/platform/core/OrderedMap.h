/*
 * Pairs a linked list, which holds the entries in order, with a hash index from each key to its
 * list node. Lookups by key go through the index and iteration through the list, so every change
 * has to keep the two in step. Insertion goes through try_emplace, and removal through the
 * iterator form of erase or through clear. List nodes stay put, which keeps the stored iterators
 * valid as other entries come and go.
 */
#pragma once

#include <initializer_list>
#include <list>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/core/Errors.h"

namespace brinehold {

class KeyNotFoundError : public Error {
public:
    using Error::Error;
};

/// A hash map that iterates in the order of insertion, so that rules, saves and requests come out the same on every
/// run. It has the standard map interface, and references to an entry stay valid until that entry is erased.
template <class Key, class Value, class Hash = std::hash<Key>>
class OrderedMap {
public:
    using key_type = Key;
    using mapped_type = Value;
    using value_type = std::pair<const Key, Value>;
    using iterator = typename std::list<value_type>::iterator;
    using const_iterator = typename std::list<value_type>::const_iterator;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> initial) { Merge(initial); }
    // A member-wise copy would leave the index pointing into the other map's list, so the entries
    // are inserted afresh.
    OrderedMap(const OrderedMap& other) { Merge(other); }
    OrderedMap(OrderedMap&&) noexcept = default;
    // Taking the argument by value covers copy, move and self-assignment at once. Swapping keeps
    // list iterators valid, so each index still matches the list it travels with.
    OrderedMap& operator=(OrderedMap other) noexcept {
        entries.swap(other.entries);
        index.swap(other.index);
        return *this;
    }

    iterator begin() { return entries.begin(); }
    iterator end() { return entries.end(); }
    const_iterator begin() const { return entries.begin(); }
    const_iterator end() const { return entries.end(); }
    std::size_t size() const { return entries.size(); }
    bool empty() const { return entries.empty(); }
    bool contains(const Key& key) const { return index.contains(key); }
    // Order counts: the same pairs inserted in another order make an unequal map.
    bool operator==(const OrderedMap& other) const { return entries == other.entries; }

    iterator find(const Key& key) {
        const auto found = index.find(key);
        // A miss must be reported as the list's end, since callers compare with end() and not with
        // the index's.
        return found == index.end() ? end() : found->second;
    }
    const_iterator find(const Key& key) const { return const_cast<OrderedMap&>(*this).find(key); }

    Value& at(const Key& key) {
        Value* value = TryGet(key);
        if (!value) {
            throw KeyNotFoundError("The key" + Quoted(key) + " is not in the map.");
        }
        return *value;
    }
    const Value& at(const Key& key) const { return const_cast<OrderedMap&>(*this).at(key); }
    // An absent key is added at the end with a default value, so reading through this can grow the
    // map.
    Value& operator[](const Key& key) { return try_emplace(key).first->second; }

    // The arguments are used only for a new key, so a value passed as an rvalue is left unmoved
    // when the key exists.
    template <class... Args>
    std::pair<iterator, bool> try_emplace(const Key& key, Args&&... args) {
        if (const iterator found = find(key); found != end()) {
            return {found, false};
        }
        const iterator added = entries.emplace(end(), key, Value(std::forward<Args>(args)...));
        index.emplace(added->first, added);
        return {added, true};
    }
    std::pair<iterator, bool> emplace(const Key& key, Value value) { return try_emplace(key, std::move(value)); }
    std::pair<iterator, bool> insert(const value_type& entry) { return try_emplace(entry.first, entry.second); }
    void insert_or_assign(const Key& key, Value value) {
        // An existing key keeps its place: setting a, b and then a again still iterates a, b.
        if (Value* existing = TryGet(key)) {
            *existing = std::move(value);
        } else {
            try_emplace(key, std::move(value));
        }
    }

    iterator erase(const_iterator position) {
        // The key being looked up lives in the list node, so the index entry has to go first.
        index.erase(position->first);
        return entries.erase(position);
    }
    bool erase(const Key& key) {
        const const_iterator found = find(key);
        if (found == end()) {
            return false;
        }
        erase(found);
        return true;
    }
    void clear() {
        index.clear();
        entries.clear();
    }

    /// Throws ArgumentError when the key is already there.
    void Add(const Key& key, Value value) {
        if (!try_emplace(key, std::move(value)).second) {
            throw ArgumentError("The key" + Quoted(key) + " is already in the map.");
        }
    }

    /// Sets every pair of a range, replacing the values of keys that are already there.
    template <class Pairs>
    void Merge(const Pairs& pairs) {
        // With repeated keys the last value wins, at the position of the first.
        for (const auto& pair : pairs) {
            insert_or_assign(pair.first, pair.second);
        }
    }

    /// Null when the key is absent.
    Value* TryGet(const Key& key) {
        const iterator found = find(key);
        return found == end() ? nullptr : &found->second;
    }
    const Value* TryGet(const Key& key) const { return const_cast<OrderedMap&>(*this).TryGet(key); }

    Value GetOr(const Key& key, Value fallback = Value()) const {
        const Value* value = TryGet(key);
        return value ? *value : fallback;
    }

    std::vector<Key> Keys() const {
        std::vector<Key> keys;
        for (const value_type& entry : entries) {
            keys.push_back(entry.first);
        }
        return keys;
    }

    std::vector<Value> Values() const {
        std::vector<Value> values;
        for (const value_type& entry : entries) {
            values.push_back(entry.second);
        }
        return values;
    }

private:
    // The leading space belongs to the quoted key, so messages still read well for other key
    // types, whose keys are left out.
    static std::string Quoted(const Key& key) {
        if constexpr (std::is_same_v<Key, std::string>) {
            return " '" + key + "'";
        } else {
            return {};
        }
    }

    std::list<value_type> entries;
    std::unordered_map<Key, iterator, Hash> index;
};

}  // namespace brinehold
