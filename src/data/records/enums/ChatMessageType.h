#pragma once

#include "platform/core/EnumNames.h"

namespace brinehold {

/// A line that someone typed, a change to one, or news of the channel's members.
NAMED_ENUM(ChatMessageType, Normal = 0, Edit = 1, Remove = 2, Joined = 3, Added = 4, Left = 5, Kicked = 6, Promoted = 7,
           Banned = 8, Demoted = 9);

}  // namespace brinehold
