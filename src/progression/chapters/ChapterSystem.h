#pragma once

#include "platform/ecs/Systems.h"

namespace brinehold {

struct ChapterData;

/// Leads the player through the chapters and their quests.
// TODO(progression): everything.
class ChapterSystem : public virtual ISystem {
public:
    bool CheckIfDependencyWasMet(const Ref<ChapterData>& /*chapterData*/) { return true; }
};

}  // namespace brinehold
