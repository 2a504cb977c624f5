/*
 * Compares and patches arrays by the GUID of their elements instead of by position. ArrayDiff
 * writes a delta object with a marker member, a member named by GUID for each new or changed
 * element, and a "removed_" member for each one that is gone. Patch and Unpatch look for that
 * marker and read the members forwards or backwards. Arrays without GUIDs, and other values, go to
 * the base class.
 */
#include "accounts/abtests/BHJsonDiffPatch.h"

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Lists.h"

namespace brinehold {

namespace {

constexpr std::string_view RemovedPrefix = BHJsonDiffPatch::ARRAY_DIFF_REMOVED_PREFIX;

// Judges an array by its first element alone. If a later element lacks a GUID, GuidOf throws once
// it is reached.
bool HasGuids(const JsonValue& value) {
    return value.IsArray() && value.Size() > 0 && value.Items().front().Contains(BHJsonDiffPatch::GLOBAL_UNIQUE_ID);
}

bool GoesByGuid(const JsonValue& value, const JsonValue& patch) {
    return patch.Contains(BHJsonDiffPatch::GLOBAL_UNIQUE_ID_PATCH) && HasGuids(value);
}

/// Throws for an element without one.
const JsonValue& GuidOf(const JsonValue& element) {
    return element.At(BHJsonDiffPatch::GLOBAL_UNIQUE_ID);
}

auto Named(std::string guidText) {
    return [guidText](const JsonValue& element) { return GuidOf(element).ToString() == guidText; };
}

const JsonValue* FindCounterpart(const JsonValue& array, const JsonValue& element) {
    return Lists::TryFind(array.Items(), [&](const JsonValue& other) { return GuidOf(other) == GuidOf(element); });
}

/// In a delta of an element, "GUID" is missing or is itself a delta.
bool IsWholeElement(const std::string& name, const JsonValue& value) {
    // With the name "a7", {"GUID": "a7", "hp": 5} is a new element, while {"hp": [3, 5]} has no
    // GUID and so is a change to an existing one.
    const JsonValue* guid = value.Find(BHJsonDiffPatch::GLOBAL_UNIQUE_ID);
    return guid && !guid->IsArray() && !guid->IsObject() && guid->ToString() == name;
}

}  // namespace

JsonValue BHJsonDiffPatch::Patch(const JsonValue& left, const JsonValue& patch) const {
    if (!GoesByGuid(left, patch)) {
        return JsonDiffPatch::Patch(left, patch);
    }
    std::vector<JsonValue> elements = left.Items();
    std::vector<std::string> removals;
    for (const auto& [name, value] : patch.Members()) {
        if (name == GLOBAL_UNIQUE_ID_PATCH) {
            continue;
        }
        if (name.starts_with(RemovedPrefix)) {
            removals.push_back(name.substr(RemovedPrefix.size()));
        } else if (JsonValue* element = Lists::TryFind(elements, Named(name))) {
            *element = JsonDiffPatch::Patch(*element, value);
        } else if (IsWholeElement(name, value)) {
            elements.push_back(value);
        } else {
            // A partial delta holds only the changed members, which is not enough to build the
            // missing element. ABTestSystem drops the variant when a patch fails.
            throw JsonError("The delta changes an element that the array lacks: " + name);
        }
    }
    for (const std::string& guidText : removals) {
        Lists::RemoveFirstIf(elements, Named(guidText));
    }
    return JsonValue::Array(elements);
}

// Take rows x and y, and a delta that removes x and adds z. Patch gives y, z; from that, Unpatch
// puts x at the end and erases z, giving y, x. A changed row that is no longer in the array is
// passed over here, whereas Patch throws for it.
JsonValue BHJsonDiffPatch::Unpatch(const JsonValue& right, const JsonValue& patch) const {
    if (!GoesByGuid(right, patch)) {
        return JsonDiffPatch::Unpatch(right, patch);
    }
    std::vector<JsonValue> elements = right.Items();
    for (const auto& [name, value] : patch.Members()) {
        if (name == GLOBAL_UNIQUE_ID_PATCH) {
            continue;
        }
        if (name.starts_with(RemovedPrefix)) {
            elements.push_back(value);
        } else if (IsWholeElement(name, value)) {
            std::erase_if(elements, Named(name));
        } else {
            for (JsonValue& element : elements) {
                if (GuidOf(element).ToString() == name) {
                    element = JsonDiffPatch::Unpatch(element, value);
                }
            }
        }
    }
    return JsonValue::Array(elements);
}

JsonValue BHJsonDiffPatch::ArrayDiff(const JsonValue& left, const JsonValue& right) const {
    if (!HasGuids(left) || !HasGuids(right)) {
        return JsonDiffPatch::ArrayDiff(left, right);
    }
    JsonValue delta = JsonValue::Object({{GLOBAL_UNIQUE_ID_PATCH, "a"}});
    for (const JsonValue& element : right.Items()) {
        const JsonValue* old = FindCounterpart(left, element);
        // A new element is stored whole, a changed one as its delta, and an equal one not at all.
        // Order is not recorded, so an array that was only reordered gives a delta with just the
        // marker.
        if (const std::optional<JsonValue> change = old ? Diff(*old, element) : element) {
            delta.Set(GuidOf(element).ToString(), *change);
        }
    }
    for (const JsonValue& element : left.Items()) {
        if (!FindCounterpart(right, element)) {
            // The whole element is kept, not just its GUID, because Unpatch has to put it back.
            delta.Set(ARRAY_DIFF_REMOVED_PREFIX + GuidOf(element).ToString(), element);
        }
    }
    return delta;
}

}  // namespace brinehold
