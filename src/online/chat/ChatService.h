#pragma once

#include "platform/ecs/Systems.h"

namespace brinehold {

/// The global chat and the fleet's chat.
// TODO(online): everything.
class ChatService : public virtual ISystem {};

}  // namespace brinehold
