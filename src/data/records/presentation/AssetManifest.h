#pragma once

#include <string>

#include "data/records/common/TableRoot.h"
#include "platform/json/JsonRecord.h"

namespace brinehold {

/// Gives an asset's address a short id that tables can refer to.
struct Asset {
    std::string id;
    std::string path;

    JSON_RECORD(Asset, id, path);
};

TABLE_ROOT(AssetManifest, Asset);

}  // namespace brinehold
