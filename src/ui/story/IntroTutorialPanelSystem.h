#pragma once

#include "platform/ecs/Systems.h"

namespace brinehold {

/// Shows the story that opens the game.
// TODO(ui): everything.
class IntroTutorialPanelSystem : public virtual ISystem {};

}  // namespace brinehold
