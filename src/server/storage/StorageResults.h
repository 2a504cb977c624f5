#pragma once

#include <string>

#include "platform/core/DateTime.h"
#include "platform/core/OrderedMap.h"
#include "platform/json/JsonRecord.h"
#include "server/session/NkError.h"

namespace brinehold {

/// How an operation of `NkStorageInstance` ended. What the kinds below add is filled only when the server answered with
/// success, even if the call was then cut off.
struct StorageResult {
    bool Success() const { return errorId == NkError::ErrorOk.Id; }

    /// The id of an `NkError`.
    int errorId = NkError::ErrorUnknown.Id;
    DateTime startTime;
};

struct CloudValue {
    std::string value;
    std::string hash;

    JSON_RECORD(CloudValue, value, hash);
};

using CloudValues = OrderedMap<std::string, CloudValue>;

struct StorageHashesResult : StorageResult {
    OrderedMap<std::string, std::string> hashes;
};

struct StorageSetResult : StorageResult {
    CloudValues values;
};

struct StorageStatusResult : StorageResult {
    int recordCount = 0;
    std::string lastOwner;
};

}  // namespace brinehold
