/*
 * Computes the delta between two JSON values and applies it forwards or backwards. Diff recurses
 * into objects by member name and into arrays by position; any other difference becomes a pair of
 * the old and the new value. Patch and Unpatch classify a delta with ChangeOf, answer simple
 * changes from the delta itself and recurse into nested ones. An array's delta is first sorted
 * into ArrayEdits, which Rearrange can run in either direction.
 */
#include "platform/json/JsonDiffPatch.h"

#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Format.h"
#include "platform/core/Numbers.h"

namespace brinehold {

namespace {

constexpr char ArrayMarker[] = "_t";
constexpr char ArrayMarkerValue[] = "a";
constexpr char OldPositionPrefix[] = "_";
constexpr int DeletedTag = 0;
constexpr int MovedTag = 3;

enum class Change { Added, Replaced, Deleted, Moved, Nested };

// The shape tells the change: an object is nested, [new] is added, [old, new] is replaced, [old,
// 0, 0] is deleted and ["", 2, 3] moves to position 2. With three elements, the last one decides.
Change ChangeOf(const JsonValue& delta) {
    if (delta.IsObject()) {
        return Change::Nested;
    }
    if (delta.Size() == 1) {
        return Change::Added;
    }
    if (delta.Size() == 2) {
        return Change::Replaced;
    }
    if (delta.Size() == 3 && delta.Items().back() == DeletedTag) {
        return Change::Deleted;
    }
    if (delta.Size() == 3 && delta.Items().back() == MovedTag) {
        return Change::Moved;
    }
    throw JsonError("Not a delta: " + delta.Dump());
}

JsonValue Addition(const JsonValue& value) {
    return JsonValue::Array({value});
}

JsonValue Deletion(const JsonValue& value) {
    // The old value is kept so that Unpatch can bring it back.
    return JsonValue::Array({value, 0, DeletedTag});
}

bool IsArrayDelta(const JsonValue& delta) {
    // Deltas of objects and of arrays are both JSON objects; the member "_t": "a" sets an array's
    // apart.
    return delta.Get(ArrayMarker) == ArrayMarkerValue;
}

void RequireFit(const JsonValue& value, const JsonValue& nestedDelta) {
    if (IsArrayDelta(nestedDelta) ? !value.IsArray() : !value.IsObject()) {
        throw JsonError("The delta is for another kind of value: " + nestedDelta.Dump());
    }
}

/// An array's delta, sorted out. An element that moves is in both `taken` and `put`.
struct ArrayEdits {
    struct Step {
        /// The element, unless it moves.
        JsonValue value;
        /// For one that moves, its position on the other side.
        std::optional<int> otherPosition;
    };

    using Steps = std::map<int, Step>;

    /// By position in the old array.
    Steps taken;
    /// Both by position in the new array.
    Steps put;
    std::map<int, JsonValue> changed;
};

void ReadEdit(ArrayEdits& edits, const std::string& name, const JsonValue& delta) {
    // An underscore marks a position in the old array: "_3" is position 3 there, while "3" is
    // position 3 in the new one.
    const bool isOldPosition = name.starts_with(OldPositionPrefix);
    const std::optional<int> position = Numbers::TryParseInt(isOldPosition ? name.substr(1) : name);
    const Change change = ChangeOf(delta);
    // Deletions and moves must name an old position and the other changes a new one, so "3": [x,
    // 0, 0] and "_3": [x] both throw, as does a name that is not a number.
    if (!position || isOldPosition != (change == Change::Deleted || change == Change::Moved)) {
        throw JsonError(Format("The delta of an array cannot hold \"{0}\": {1}", name, delta.Dump()));
    }

    const auto addOnce = [&](ArrayEdits::Steps& steps, int at, ArrayEdits::Step step) {
        // emplace leaves an existing entry alone and reports it, so an addition at 2 together with
        // a move to 2 throws instead of one silently winning.
        if (!steps.emplace(at, std::move(step)).second) {
            throw JsonError(Format("The delta of an array names the position {0} twice", at));
        }
    };
    if (change == Change::Moved) {
        // A move is recorded on both sides: "_4": ["", 1, 3] gives taken[4] pointing to 1 and
        // put[1] pointing to 4, so that it can be followed in either direction. The first element
        // of the delta is not used.
        const int target = delta.Items().at(1).AsInt();
        addOnce(edits.taken, *position, {.otherPosition = target});
        addOnce(edits.put, target, {.otherPosition = position});
    } else if (change == Change::Deleted || change == Change::Added) {
        // The front is the old value of a deletion and the new value of an addition.
        addOnce(isOldPosition ? edits.taken : edits.put, *position, {.value = delta.Items().front()});
    } else {
        edits.changed[*position] = delta;
    }
}

ArrayEdits ReadEdits(const JsonValue& patch) {
    ArrayEdits edits;
    for (const auto& [name, delta] : patch.Members()) {
        if (name != ArrayMarker) {
            ReadEdit(edits, name, delta);
        }
    }
    return edits;
}

int CheckedPosition(int position, std::size_t end) {
    // `end` is exclusive. The std::cmp function compares the signed position with the unsigned
    // size by value, without converting either.
    if (position < 0 || std::cmp_greater_equal(position, end)) {
        throw JsonError(Format("The array has no position {0}", position));
    }
    return position;
}

/// Takes out from the back and puts in from the front, so that no step shifts the position of a later one.
void Rearrange(std::vector<JsonValue>& items, const ArrayEdits::Steps& take, const ArrayEdits::Steps& put) {
    std::map<int, JsonValue> takenOut;
    // Taking 3 and 1 from [a, b, c, d] removes d and then b, so both positions still mean what
    // they did at the start. Each element is kept under its starting position, where a move looks
    // it up.
    for (auto step = take.rbegin(); step != take.rend(); ++step) {
        const auto item = items.begin() + CheckedPosition(step->first, items.size());
        takenOut[step->first] = std::move(*item);
        items.erase(item);
    }
    for (const auto& [position, step] : put) {
        // The extra 1 allows putting an element at the very end. Putting x at 0 and y at 2 into
        // [a, c] gives [x, a, c] and then [x, a, y, c], so each lands at its final position.
        items.insert(items.begin() + CheckedPosition(position, items.size() + 1),
                     step.otherPosition ? takenOut.at(*step.otherPosition) : step.value);
    }
}

}  // namespace

std::optional<JsonValue> JsonDiffPatch::Diff(const JsonValue& left, const JsonValue& right) const {
    // Equal subtrees end the recursion here, so the deltas built below hold only differences.
    if (left == right) {
        return std::nullopt;
    }
    if (left.IsObject() && right.IsObject()) {
        return ObjectDiff(left, right);
    }
    if (left.IsArray() && right.IsArray()) {
        return ArrayDiff(left, right);
    }
    return JsonValue::Array({left, right});
}

JsonValue JsonDiffPatch::ObjectDiff(const JsonValue& left, const JsonValue& right) const {
    JsonValue delta = JsonValue::Object();
    for (const auto& [name, value] : left.Members()) {
        if (!right.Contains(name)) {
            delta.Set(name, Deletion(value));
        } else if (const std::optional<JsonValue> change = Diff(value, right.At(name))) {
            delta.Set(name, *change);
        }
    }
    // The first pass saw only the names on the left; this one adds those that only the right has.
    for (const auto& [name, value] : right.Members()) {
        if (!left.Contains(name)) {
            delta.Set(name, Addition(value));
        }
    }
    return delta;
}

// Elements pair up by position, after the end that both share is set aside. That keeps the change of one tile of a
// map, and the insertion of one run of rows, as small as they can be.
JsonValue JsonDiffPatch::ArrayDiff(const JsonValue& left, const JsonValue& right) const {
    const std::vector<JsonValue>& before = left.Items();
    const std::vector<JsonValue>& after = right.Items();
    const auto [beforeTail, afterTail] = std::mismatch(before.rbegin(), before.rend(), after.rbegin(), after.rend());
    // These count the elements before the shared end. For [1, 2, 3] and [1, 9, 2, 3] the shared
    // end is 2, 3, so beforeEnd is 1 and afterEnd is 2; position 0 is equal, and the delta is
    // {"_t": "a", "1": [9]}.
    const std::size_t beforeEnd = before.rend() - beforeTail;
    const std::size_t afterEnd = after.rend() - afterTail;

    JsonValue delta = JsonValue::Object({{ArrayMarker, ArrayMarkerValue}});
    for (std::size_t position = 0; position < std::max(beforeEnd, afterEnd); ++position) {
        const std::string name = std::to_string(position);
        if (position >= afterEnd) {
            delta.Set(OldPositionPrefix + name, Deletion(before.at(position)));
        } else if (position >= beforeEnd) {
            delta.Set(name, Addition(after.at(position)));
        } else if (const std::optional<JsonValue> change = Diff(before.at(position), after.at(position))) {
            delta.Set(name, *change);
        }
    }
    return delta;
}

JsonValue JsonDiffPatch::Patch(const JsonValue& left, const JsonValue& patch) const {
    switch (ChangeOf(patch)) {
        case Change::Added:
        case Change::Replaced:
            // The back is the new value in both [new] and [old, new]. `left` is not compared with
            // the old value.
            return patch.Items().back();
        case Change::Deleted:
            // ObjectPatch and ArrayPatch carry out deletions themselves, so from them none arrives
            // here; deleting a whole document gives null.
            return {};
        case Change::Nested:
            RequireFit(left, patch);
            return left.IsArray() ? ArrayPatch(left, patch) : ObjectPatch(left, patch);
        case Change::Moved:
            break;
    }
    throw JsonError("Only an element of an array can move");
}

JsonValue JsonDiffPatch::Unpatch(const JsonValue& right, const JsonValue& patch) const {
    switch (ChangeOf(patch)) {
        case Change::Added:
            return {};
        case Change::Replaced:
        case Change::Deleted:
            // The front is the old value in both [old, new] and [old, 0, 0].
            return patch.Items().front();
        case Change::Nested:
            RequireFit(right, patch);
            return right.IsArray() ? ArrayUnpatch(right, patch) : ObjectUnpatch(right, patch);
        case Change::Moved:
            break;
    }
    throw JsonError("Only an element of an array can move");
}

JsonValue JsonDiffPatch::ObjectPatch(JsonValue object, const JsonValue& patch) const {
    for (const auto& [name, delta] : patch.Members()) {
        // A deletion has to be caught before Patch, whose null result would otherwise be set as
        // the member's value.
        if (ChangeOf(delta) == Change::Deleted) {
            object.Remove(name);
        } else {
            object.Set(name, Patch(object.Get(name), delta));
        }
    }
    return object;
}

JsonValue JsonDiffPatch::ObjectUnpatch(JsonValue object, const JsonValue& patch) const {
    for (const auto& [name, delta] : patch.Members()) {
        // Undoing an addition removes the member; Unpatch would return null for it.
        if (ChangeOf(delta) == Change::Added) {
            object.Remove(name);
        } else {
            object.Set(name, Unpatch(object.Get(name), delta));
        }
    }
    return object;
}

JsonValue JsonDiffPatch::ArrayPatch(JsonValue array, const JsonValue& patch) const {
    const ArrayEdits edits = ReadEdits(patch);
    // Rearranging comes first, because `changed` goes by positions in the new array, and those
    // hold only once elements are taken out and put in.
    Rearrange(array.Items(), edits.taken, edits.put);
    for (const auto& [position, delta] : edits.changed) {
        JsonValue& item = array.Items().at(CheckedPosition(position, array.Size()));
        item = Patch(item, delta);
    }
    return array;
}

JsonValue JsonDiffPatch::ArrayUnpatch(JsonValue array, const JsonValue& patch) const {
    const ArrayEdits edits = ReadEdits(patch);
    // The order is the reverse of ArrayPatch: nested changes are undone while the array still has
    // its new positions. Rearrange then runs with the two maps swapped, taking out what was put in
    // and putting back what was taken.
    for (const auto& [position, delta] : edits.changed) {
        JsonValue& item = array.Items().at(CheckedPosition(position, array.Size()));
        item = Unpatch(item, delta);
    }
    Rearrange(array.Items(), edits.put, edits.taken);
    return array;
}

}  // namespace brinehold
