#pragma once

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/base/values/FloatVector2.h"
#include "app/base/values/FloatVector3.h"
#include "app/base/values/IntVector2.h"
#include "app/base/values/IntVector3.h"
#include "app/base/values/ServiceRect.h"
#include "platform/core/Errors.h"
#include "platform/core/Random.h"
#include "platform/core/Rect.h"

/// Small operations on texts, lists and the stored value types. Those on nodes are in NodeExtensions.h.
namespace brinehold::ExtensionMethods {

using StringList = std::vector<std::string>;

bool ContainsAtLeastOneSame(const StringList& collection, const StringList& check);
bool Contains(const StringList& collection, std::string_view collect);
/// The strings of `collection` that `filter` holds, repeats and all.
StringList Collect(const StringList& collection, const StringList& filter);

/// Which of several values a text holds, and where it first does; -1 and nothing when it holds none.
struct TextMatch {
    int index = -1;
    std::optional<std::string> value;
};

/// These ignore letter case. Of two values at the same index, the one listed first wins.
TextMatch IndexOfAny(std::string_view text, const StringList& values);
TextMatch LastIndexOfAny(std::string_view text, const StringList& values);
/// A later match takes over when the callback, given its index and the selected one, says so.
TextMatch IndexOfAny(std::string_view text, const StringList& values,
                     const std::function<bool(int, int)>& compareWithSelectedIndexCallback);

template <class T>
[[nodiscard]] std::vector<T> Shuffle(std::vector<T> source) {
    Random::Shuffle(source);
    return source;
}

/// At most `count` elements, none of them twice.
template <class T>
std::vector<T> PickRandom(const std::vector<T>& source, int count) {
    std::vector<T> picked = Shuffle(source);
    picked.erase(picked.begin() + std::clamp(count, 0, static_cast<int>(picked.size())), picked.end());
    return picked;
}

/// Throws for an empty list.
template <class T>
T PickRandom(const std::vector<T>& source) {
    if (source.empty()) {
        throw InvalidOperationError("There is nothing to pick from");
    }
    return Random::Pick(source);
}

template <class T>
T PickFirstRandom(const std::vector<T>& source) {
    return PickRandom(source);
}

FloatVector2 ToFloatVector2(Vector2 vector);
FloatVector3 ToFloatVector3(Vector3 vector);
Vector2 ToVector2(FloatVector2 vector);
Vector2 ToVector2(IntVector2 vector);
Vector3 ToVector3(FloatVector3 vector);
Vector3 ToVector3(IntVector3 vector);
/// These drop the fractions.
IntVector2 ToIntVector2(Vector2 vector);
IntVector3 ToIntVector3(Vector3 vector);
Services::Rect ToServiceRect(Rect rect);
Services::Rect CopyRect(const Services::Rect& rect);

}  // namespace brinehold::ExtensionMethods
