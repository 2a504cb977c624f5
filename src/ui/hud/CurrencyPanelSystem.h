#pragma once

#include "platform/ecs/Systems.h"

namespace brinehold {

/// Shows the player's currencies.
// TODO(ui): everything.
class CurrencyPanelSystem : public virtual ISystem {};

}  // namespace brinehold
