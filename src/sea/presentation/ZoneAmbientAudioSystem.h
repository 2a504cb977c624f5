#pragma once

#include "platform/ecs/Systems.h"

namespace brinehold {

/// Plays the sounds of the open sea.
// TODO(sea): everything.
class ZoneAmbientAudioSystem : public virtual ISystem {};

}  // namespace brinehold
