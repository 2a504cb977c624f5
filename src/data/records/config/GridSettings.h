#pragma once

#include "app/base/values/FloatVector2.h"
#include "app/base/values/FloatVector3.h"
#include "data/records/enums/GridType.h"
#include "platform/json/JsonRecord.h"

namespace brinehold {

/// Where a level's grid lies in the world and how large its cells are.
struct GridSettings {
    /// World position of cell (0, 0).
    FloatVector3 startPos;
    FloatVector2 cellSpacing;
    GridType type = GridType::Cart;

    JSON_RECORD(GridSettings, startPos, cellSpacing, type);
};

}  // namespace brinehold
