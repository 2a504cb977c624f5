/*
 * Wraps the standard algorithms for whole containers, so callers pass a list and a function
 * instead of iterator pairs. Searches hand back a bool, an index, a copy or a pointer, while
 * filtering, mapping and sorting return new vectors and leave the caller's list as it was. The
 * removals and AddRange change the list they are given. Predicates are called directly, but keys,
 * maps and amounts go through std::invoke, so a pointer to member works for those.
 */
#pragma once

#include <algorithm>
#include <functional>
#include <iterator>
#include <type_traits>
#include <vector>

/// Queries on lists. Each goes through the list in order, and sorting keeps equal elements in theirs.
namespace brinehold::Lists {

// The element type without const or reference, so that results can be stored and returned by
// value.
template <class Range>
using Element = std::remove_cvref_t<decltype(*std::begin(std::declval<Range&>()))>;

template <class Range, class Function>
using Projected = std::remove_cvref_t<std::invoke_result_t<Function&, const Element<Range>&>>;

template <class Range, class Value>
bool Contains(const Range& range, const Value& value) {
    return std::find(std::begin(range), std::end(range), value) != std::end(range);
}

template <class Range, class Predicate>
bool Any(const Range& range, Predicate matches) {
    return std::any_of(std::begin(range), std::end(range), matches);
}

template <class Range, class Predicate>
bool All(const Range& range, Predicate matches) {
    return std::all_of(std::begin(range), std::end(range), matches);
}

template <class Range, class Predicate>
int Count(const Range& range, Predicate matches) {
    return static_cast<int>(std::count_if(std::begin(range), std::end(range), matches));
}

/// -1 when nothing matches.
template <class Range, class Predicate>
int FindIndex(const Range& range, Predicate matches) {
    const auto found = std::find_if(std::begin(range), std::end(range), matches);
    return found == std::end(range) ? -1 : static_cast<int>(std::distance(std::begin(range), found));
}

template <class Range, class Value>
int IndexOf(const Range& range, const Value& value) {
    return FindIndex(range, [&](const auto& element) { return element == value; });
}

/// A copy of the first match, or a default element (an empty Ref, say) when there is none.
template <class Range, class Predicate>
Element<Range> FindFirst(const Range& range, Predicate matches) {
    const auto found = std::find_if(std::begin(range), std::end(range), matches);
    return found == std::end(range) ? Element<Range>() : *found;
}

/// The first match in place, or null.
template <class Range, class Predicate>
auto* TryFind(Range& range, Predicate matches) {
    // The pointer leads into the range itself, so it is good only until the range moves or drops
    // that element.
    const auto found = std::find_if(std::begin(range), std::end(range), matches);
    return found == std::end(range) ? nullptr : &*found;
}

template <class T, class Predicate>
bool RemoveFirstIf(std::vector<T>& list, Predicate matches) {
    const auto found = std::find_if(list.begin(), list.end(), matches);
    if (found == list.end()) {
        return false;
    }
    list.erase(found);
    return true;
}

template <class T, class Value>
bool RemoveFirst(std::vector<T>& list, const Value& value) {
    return RemoveFirstIf(list, [&](const T& element) { return element == value; });
}

// The identity wrapper leaves T to be deduced from `list` alone, so a braced list works as `more`.
// Taking it by value means the moves below empty a private copy, and a list can be added to
// itself.
template <class T>
void AddRange(std::vector<T>& list, std::type_identity_t<std::vector<T>> more) {
    list.insert(list.end(), std::make_move_iterator(more.begin()), std::make_move_iterator(more.end()));
}

template <class Range, class Predicate>
std::vector<Element<Range>> Where(const Range& range, Predicate matches) {
    std::vector<Element<Range>> kept;
    std::copy_if(std::begin(range), std::end(range), std::back_inserter(kept), matches);
    return kept;
}

template <class Range, class Function>
std::vector<Projected<Range, Function>> Select(const Range& range, Function map) {
    std::vector<Projected<Range, Function>> mapped;
    for (const auto& element : range) {
        mapped.push_back(std::invoke(map, element));
    }
    return mapped;
}

/// The list without its repeats.
template <class Range>
std::vector<Element<Range>> Distinct(const Range& range) {
    // Compares each element with those kept so far, needing just == but taking quadratic time on
    // long lists; 3, 1, 3, 2 gives 3, 1, 2.
    std::vector<Element<Range>> kept;
    for (const auto& element : range) {
        if (!Lists::Contains(kept, element)) {
            kept.push_back(element);
        }
    }
    return kept;
}

/// A sorted copy. For several keys, return a tuple.
template <class T, class Key>
std::vector<T> OrderBy(std::vector<T> list, Key key) {
    std::stable_sort(list.begin(), list.end(),
                     [&](const T& a, const T& b) { return std::invoke(key, a) < std::invoke(key, b); });
    return list;
}

template <class T, class Key>
std::vector<T> OrderByDescending(std::vector<T> list, Key key) {
    // Swaps the arguments instead of reversing an ascending sort, which would also reverse
    // elements with equal keys.
    std::stable_sort(list.begin(), list.end(),
                     [&](const T& a, const T& b) { return std::invoke(key, b) < std::invoke(key, a); });
    return list;
}

template <class Range, class Function = std::identity>
Projected<Range, Function> Sum(const Range& range, Function amount = {}) {
    // Adds up in the projected type, starting from its zero value, which is also the result for an
    // empty range; int amounts give an int total.
    Projected<Range, Function> total{};
    for (const auto& element : range) {
        total += std::invoke(amount, element);
    }
    return total;
}

}  // namespace brinehold::Lists
