#pragma once

#include "platform/ecs/Systems.h"

namespace brinehold {

/// Leads the player through the chapters and their quests.
// TODO(progression): everything.
class ChapterSystem : public virtual ISystem {};

}  // namespace brinehold
