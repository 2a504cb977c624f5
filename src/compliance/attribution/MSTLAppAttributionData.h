#pragma once

#include <cstdint>

#include "platform/core/EnumNames.h"
#include "platform/json/JsonRecord.h"

namespace brinehold {

/// `Version2` records were made in the first run; `Version1` ones later, when the true time was no longer known.
NAMED_ENUM(MSTLAttributionSystemVersion, Version1 = 1, Version2 = 2);

namespace MSTLAttributionServiceConsts {
inline constexpr char PersistencyAppAttributionData[] = "mstl-attribution-app-data";
/// The start of 2016.
inline constexpr std::int64_t DefaultAttributionTimestamp = 1451606400;
inline constexpr auto CurrentAttributionSystemVersion = MSTLAttributionSystemVersion::Version2;
}  // namespace MSTLAttributionServiceConsts

struct MSTLAppAttributionData {
    std::int64_t FirstInstallTimestamp = 0;
    MSTLAttributionSystemVersion AttributionSystemVersion = MSTLAttributionSystemVersion::Version1;

    JSON_RECORD(MSTLAppAttributionData, (FirstInstallTimestamp, "fit"), (AttributionSystemVersion, "systemVersion"));
};

}  // namespace brinehold
