#pragma once

#include "platform/json/JsonDiffPatch.h"

namespace brinehold {

/// Matches the elements of an array by their "GUID" member where they have one, so that a variant still fits a table
/// whose rows have been reordered or added to. Reversing a removal puts the row at the end, not in its old place.
class BHJsonDiffPatch : public JsonDiffPatch {
public:
    static constexpr char GLOBAL_UNIQUE_ID[] = "GUID";
    static constexpr char GLOBAL_UNIQUE_ID_PATCH[] = "_guid_patch";
    static constexpr char ARRAY_DIFF_REMOVED_PREFIX[] = "removed_";

    JsonValue Patch(const JsonValue& left, const JsonValue& patch) const override;
    JsonValue Unpatch(const JsonValue& right, const JsonValue& patch) const override;

protected:
    JsonValue ArrayDiff(const JsonValue& left, const JsonValue& right) const override;
};

}  // namespace brinehold
