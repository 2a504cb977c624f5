#pragma once

#include "data/records/common/TableRoot.h"
#include "data/records/island/ObjectData.h"
#include "platform/json/JsonRecord.h"

namespace brinehold {

/// A ground tile of the level maps.
struct TileObjectData : ObjectData {
    /// The number by which footprints ask for this tile.
    int footprintId = 0;

    JSON_RECORD(TileObjectData, objectId, typeId, (viewTemplate, "template"), footprintId);
};

TABLE_ROOT(TileObjectDataRoot, TileObjectData);

}  // namespace brinehold
