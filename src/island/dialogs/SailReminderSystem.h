#pragma once

#include "platform/ecs/Systems.h"

namespace brinehold {

/// Reminds an idle player to set sail.
// TODO(island): everything.
class SailReminderSystem : public virtual ISystem {};

}  // namespace brinehold
