#pragma once

#include "island/merging/DragHighlightSystem.h"
#include "platform/core/Ref.h"

namespace brinehold {

class GameEntity;

/// The markers of merging in clusters. It shows no partners, since `MergeThreeSystem` marks those under the finger.
class MergeThreeHighlightSystem : public DragHighlightSystem {
private:
    void ShowMergesFor(const Ref<GameEntity>&) override {}
};

}  // namespace brinehold
