#pragma once

#include "platform/ecs/Systems.h"

namespace brinehold {

/// Shows what a purchase has brought.
// TODO(store): everything.
class PremiumPurchaseCompletePanelSystem : public virtual ISystem {};

}  // namespace brinehold
