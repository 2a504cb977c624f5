/*
 * Sets each order slot's amount to its target, leaving `rewarded` and `state` alone.
 */
#include "entities/components/BuildingComponents.h"

namespace brinehold {

void TradeFleetComponent::ForceFill() {
    for (const Ref<OrderSlot>& slot : orderSlots) {
        slot->amount = slot->target;
    }
}

}  // namespace brinehold
