#pragma once

#include "platform/ecs/Systems.h"

namespace brinehold {

/// Plays the conversations of the story.
// TODO(island): everything.
class DialogSystem : public virtual ISystem {};

}  // namespace brinehold
