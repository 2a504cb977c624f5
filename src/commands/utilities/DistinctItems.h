#pragma once

#include <functional>
#include <iterator>
#include <type_traits>
#include <unordered_set>
#include <utility>

namespace brinehold {

/// The first item of each key in a range, found while it is being walked. Every walk starts afresh.
template <class Range, class KeySelector>
class DistinctItems {
public:
    class Iterator {
    public:
        explicit Iterator(const DistinctItems& items) : items(&items), position(std::begin(items.source)) {
            SkipSeen();
        }

        decltype(auto) operator*() const { return *position; }
        bool operator==(std::default_sentinel_t) const { return position == std::end(items->source); }

        Iterator& operator++() {
            ++position;
            SkipSeen();
            return *this;
        }

    private:
        using Position = decltype(std::begin(std::declval<const Range&>()));
        using Key = std::remove_cvref_t<std::invoke_result_t<const KeySelector&, std::iter_reference_t<Position>>>;

        void SkipSeen() {
            while (*this != std::default_sentinel && !seen.insert(std::invoke(items->keySelector, *position)).second) {
                ++position;
            }
        }

        const DistinctItems* items;
        Position position;
        std::unordered_set<Key> seen;
    };

    Iterator begin() const { return Iterator(*this); }
    std::default_sentinel_t end() const { return {}; }

    /// A reference when the range was given by name, and the range itself when it was a temporary.
    Range source;
    KeySelector keySelector;
};

}  // namespace brinehold
