/*
 * Finds a ship's part by type; the test dereferences the entries it visits, so ShipComponents must
 * hold no empty Ref.
 */
#include "data/records/save/RuntimeShipData.h"

#include "platform/core/Lists.h"

namespace brinehold {

Ref<RuntimeShipComponentData> RuntimeShipData::ShipComponentForType(std::string_view typeId) const {
    return Lists::FindFirst(ShipComponents,
                            [&](const Ref<RuntimeShipComponentData>& part) { return part->type == typeId; });
}

}  // namespace brinehold
