/*
 * Converts the stored variant JSON to a map, passing its field name for the conversion.
 */
#include "accounts/abtests/ABTestInstanceData.h"

#include "platform/json/Json.h"

namespace brinehold {

std::optional<VariantMap> ABTestInstanceData::VariantDataAsDict() const {
    return FromJsonValue<std::optional<VariantMap>>(variantData, "variantData");
}

}  // namespace brinehold
