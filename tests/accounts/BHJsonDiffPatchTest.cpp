/*
 * Checks the JSON delta code in three directions: finding a delta, applying it and taking it back.
 * Objects, arrays by index and arrays of rows known by their GUID each have their own delta form,
 * and all three appear here. The later tests cover moves, harmless mismatches, and deltas that
 * must be refused with an exception.
 */
#include "accounts/abtests/BHJsonDiffPatch.h"

#include <gtest/gtest.h>

namespace brinehold {
namespace {

// The refusal cases leave after out, which makes it a null pointer there, so it must not be passed
// to Json.
struct Case {
    const char* before;
    const char* delta;
    const char* after;
};

JsonValue Json(const char* text) {
    return JsonValue::Parse(text);
}

TEST(BHJsonDiffPatchTest, DeltasAreFoundAppliedAndReversed) {
    // One value in a delta means added, two mean old and new, and a value followed by 0, 0 means
    // removed. In arrays marked with _t, a key with an underscore is an index in the old array and
    // a plain key one in the new: 1: [8] and 2: [9] turn [1, 3] into [1, 8, 9, 3]. In GUID arrays
    // the key is the row's GUID, with removed_ before a row that goes. An unchanged null, like n,
    // is not mentioned.
    const Case cases[] = {
        {R"({"a": 1, "b": 2, "n": null})", R"({"a": [1, 5], "b": [2, 0, 0], "c": [null]})",
         R"({"a": 5, "c": null, "n": null})"},
        {"[1, 2, 3]", R"({"_t": "a", "1": [2, 7]})", "[1, 7, 3]"},
        {"[1, 3]", R"({"_t": "a", "1": [8], "2": [9]})", "[1, 8, 9, 3]"},
        {"[1, 8, 9, 3]", R"({"_t": "a", "_1": [8, 0, 0], "_2": [9, 0, 0]})", "[1, 3]"},
        {R"([{"GUID": 1, "v": 1}, {"GUID": 12, "v": 1}])", R"({"_guid_patch": "a", "12": {"v": [1, 2]}})",
         R"([{"GUID": 1, "v": 1}, {"GUID": 12, "v": 2}])"},
        {R"({"root": [{"GUID": "b", "in": [{"GUID": 1}]}, {"GUID": "a"}]})",
         R"({"root": {"_guid_patch": "a", "b": {"in": {"_guid_patch": "a", "2": {"GUID": 2}}},
                      "c": {"GUID": "c"}, "removed_a": {"GUID": "a"}}})",
         R"({"root": [{"GUID": "b", "in": [{"GUID": 1}, {"GUID": 2}]}, {"GUID": "c"}]})"},
    };
    const BHJsonDiffPatch patcher;
    for (const auto& [before, delta, after] : cases) {
        EXPECT_TRUE(patcher.Diff(Json(before), Json(after)) == Json(delta)) << delta;
        EXPECT_TRUE(patcher.Patch(Json(before), Json(delta)) == Json(after)) << delta;
        EXPECT_TRUE(patcher.Unpatch(Json(after), Json(delta)) == Json(before)) << delta;
    }
}

TEST(BHJsonDiffPatchTest, ElementsMoveAndAreThenChangedInTheirNewPlace) {
    const BHJsonDiffPatch patcher;
    // The entry _0 moves old index 0 to new index 2. Taking 1 and 2 out of [1, 2, 3, 4] leaves [3,
    // 4], putting 1 back gives [3, 4, 1], and the change at index 2 then makes it [3, 4, 9].
    // Changing before moving would look for the 1 in the wrong place.
    const JsonValue delta = Json(R"({"_t": "a", "_0": ["", 2, 3], "_1": [2, 0, 0], "2": [1, 9]})");
    EXPECT_EQ(patcher.Patch(Json("[1, 2, 3, 4]"), delta).Dump(), "[3,4,9]");
    EXPECT_EQ(patcher.Unpatch(Json("[3, 4, 9]"), delta).Dump(), "[1,2,3,4]");
}

TEST(BHJsonDiffPatchTest, ARemovalThatMatchesNothingAndANewOrderChangeNothing) {
    const BHJsonDiffPatch patcher;
    const JsonValue rows = Json(R"([{"GUID": 1}, {"GUID": 2}])");
    EXPECT_TRUE(patcher.Patch(rows, Json(R"({"_guid_patch": "a", "removed_12": {"GUID": 12}})")) == rows);
    // A new order still yields a delta, but one with nothing but the marker, so applying it does
    // not reorder the rows.
    EXPECT_EQ(patcher.Diff(rows, Json(R"([{"GUID": 2}, {"GUID": 1}])"))->Dump(), R"({"_guid_patch":"a"})");
}

TEST(BHJsonDiffPatchTest, ADeltaThatDoesNotFitIsRefused) {
    // The misfits include an array without GUID rows, a row lacking its GUID, a change to an
    // absent row, indexes outside the array or not numeric, a change inside a missing member, and
    // a delta that is neither object nor array.
    const Case cases[] = {
        {"[]", R"({"_guid_patch": "a"})"},
        {R"([{"GUID": 1}, {}])", R"({"_guid_patch": "a", "2": {"GUID": 2}})"},
        {R"([{"GUID": 1}])", R"({"_guid_patch": "a", "2": {"v": [1, 2]}})"},
        {"[1]", R"({"_t": "a", "1": [1, 2]})"},
        {"[1]", R"({"_t": "a", "_-1": [1, 0, 0]})"},
        {"[1]", R"({"_t": "a", "2": [1]})"},
        {"[1]", R"({"_t": "a", "x": [1]})"},
        {"{}", R"({"a": {"b": [1]}})"},
        {"{}", R"({"a": 5})"},
    };
    for (const Case& misfit : cases) {
        EXPECT_THROW(BHJsonDiffPatch().Patch(Json(misfit.before), Json(misfit.delta)), JsonError) << misfit.delta;
    }
}

}  // namespace
}  // namespace brinehold
