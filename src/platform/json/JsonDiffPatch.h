#pragma once

#include <optional>

#include "platform/json/JsonValue.h"

namespace brinehold {

/// Finds, applies and reverses the difference between two JSON documents. docs/json-deltas.md describes the deltas.
/// A delta that is malformed or does not fit the shape of the document throws `JsonError`.
///
/// Every level of a document goes through the virtual operations, so a subclass's rule holds at any depth.
class JsonDiffPatch {
public:
    virtual ~JsonDiffPatch() = default;

    /// Nothing when the two are equal.
    std::optional<JsonValue> Diff(const JsonValue& left, const JsonValue& right) const;
    virtual JsonValue Patch(const JsonValue& left, const JsonValue& patch) const;
    virtual JsonValue Unpatch(const JsonValue& right, const JsonValue& patch) const;

protected:
    /// Only called for arrays that differ.
    virtual JsonValue ArrayDiff(const JsonValue& left, const JsonValue& right) const;

private:
    JsonValue ObjectDiff(const JsonValue& left, const JsonValue& right) const;
    JsonValue ObjectPatch(JsonValue object, const JsonValue& patch) const;
    JsonValue ObjectUnpatch(JsonValue object, const JsonValue& patch) const;
    JsonValue ArrayPatch(JsonValue array, const JsonValue& patch) const;
    JsonValue ArrayUnpatch(JsonValue array, const JsonValue& patch) const;
};

}  // namespace brinehold
