#pragma once

#include "platform/scene/Script.h"

namespace brinehold {

/// Marks the water of a skirmish, so that the scene of a battle at sea can be told from open water. It does nothing
/// by itself: what a battle needs is on its HUD and in its referee.
class SkirmishLevelViewPresenter : public Script {};

}  // namespace brinehold
