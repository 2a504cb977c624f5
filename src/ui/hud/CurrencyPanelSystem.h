#pragma once

#include "data/records/enums/CurrencyType.h"
#include "platform/async/Routine.h"
#include "platform/core/Vector3.h"
#include "platform/ecs/Systems.h"

namespace brinehold {

/// Shows the player's currencies.
// TODO(ui): everything.
class CurrencyPanelSystem : public virtual ISystem, public virtual LifetimeOwner {
public:
    Routine SpawnFloatingCurrencyParticleFX(Vector3 /*worldPos*/, int /*amount*/, CurrencyType /*currencyType*/,
                                            int /*divider*/) {
        co_return;
    }

    bool softCurrencyHudUpdateLocked = false;
    bool hardCurrencyHudUpdateLocked = false;
};

}  // namespace brinehold
