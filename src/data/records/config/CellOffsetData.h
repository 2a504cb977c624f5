#pragma once

#include <string>

#include "app/base/values/FloatVector2.h"
#include "platform/json/JsonRecord.h"

namespace brinehold {

/// Shifts the views of one type of grid cell, so that a deck can sit higher than the sand.
struct CellOffsetData {
    std::string cellType;
    FloatVector2 offset;

    JSON_RECORD(CellOffsetData, cellType, offset);
};

}  // namespace brinehold
