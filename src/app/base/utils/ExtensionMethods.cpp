/*
 * Searches lists of strings and texts, and converts vectors and rectangles between the stored
 * types and the platform's. The list filters both rest on Contains, which looks for one string in
 * a list. The two-argument searches pass a strict comparison to the three-argument IndexOfAny,
 * which does the work for both directions. Nothing here keeps state.
 */
#include "app/base/utils/ExtensionMethods.h"

#include <cstddef>

#include "platform/core/Lists.h"
#include "platform/core/Numbers.h"
#include "platform/core/Strings.h"

namespace brinehold::ExtensionMethods {

bool ContainsAtLeastOneSame(const StringList& collection, const StringList& check) {
    return Lists::Any(collection, [&](const std::string& text) { return Contains(check, text); });
}

bool Contains(const StringList& collection, std::string_view collect) {
    return Lists::Contains(collection, collect);
}

StringList Collect(const StringList& collection, const StringList& filter) {
    return Lists::Where(collection, [&](const std::string& text) { return Contains(filter, text); });
}

TextMatch IndexOfAny(std::string_view text, const StringList& values) {
    return IndexOfAny(text, values, std::less<int>());
}

// Weighs where each value first occurs, not its last occurrence: in "gold and gold", the values
// "gold" and "and" start at 0 and 5, so "and" wins.
TextMatch LastIndexOfAny(std::string_view text, const StringList& values) {
    return IndexOfAny(text, values, std::greater<int>());
}

TextMatch IndexOfAny(std::string_view text, const StringList& values,
                     const std::function<bool(int, int)>& compareWithSelectedIndexCallback) {
    const std::string lowered = Strings::ToLower(text);
    TextMatch selected;
    for (const std::string& value : values) {
        const std::size_t found = lowered.find(Strings::ToLower(value));
        if (found == std::string::npos) {
            continue;
        }
        const int index = static_cast<int>(found);
        // The first match is taken without asking, so the callback never sees the -1 of an empty
        // result, which `less` could not beat. As `less` and `greater` are strict, a tie keeps the
        // earlier value, as with "gold" and "golden" in "Golden hull".
        if (!selected.value || compareWithSelectedIndexCallback(index, selected.index)) {
            selected = {index, value};
        }
    }
    return selected;
}

FloatVector2 ToFloatVector2(Vector2 vector) {
    return vector;
}

FloatVector3 ToFloatVector3(Vector3 vector) {
    return vector;
}

Vector2 ToVector2(FloatVector2 vector) {
    return vector;
}

Vector2 ToVector2(IntVector2 vector) {
    return {static_cast<float>(vector.x), static_cast<float>(vector.y)};
}

Vector3 ToVector3(FloatVector3 vector) {
    return vector;
}

Vector3 ToVector3(IntVector3 vector) {
    return {static_cast<float>(vector.x), static_cast<float>(vector.y), static_cast<float>(vector.z)};
}

IntVector2 ToIntVector2(Vector2 vector) {
    // Truncation goes towards zero, so -2.7 becomes -2 and not -3.
    return {Numbers::TruncateToInt(vector.x), Numbers::TruncateToInt(vector.y)};
}

IntVector3 ToIntVector3(Vector3 vector) {
    return {Numbers::TruncateToInt(vector.x), Numbers::TruncateToInt(vector.y), Numbers::TruncateToInt(vector.z)};
}

Services::Rect ToServiceRect(Rect rect) {
    return {rect.x, rect.y, rect.width, rect.height};
}

Services::Rect CopyRect(const Services::Rect& rect) {
    return rect;
}

}  // namespace brinehold::ExtensionMethods
