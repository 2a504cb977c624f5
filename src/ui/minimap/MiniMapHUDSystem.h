#pragma once

#include "platform/ecs/Systems.h"

namespace brinehold {

/// Places the icons of the minimap.
// TODO(ui): everything.
class MiniMapHUDSystem : public virtual ISystem {};

}  // namespace brinehold
