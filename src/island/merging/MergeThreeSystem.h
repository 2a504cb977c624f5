#pragma once

#include <vector>

#include "island/merging/MergeSystemBase.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector3.h"
#include "platform/ecs/Systems.h"

namespace brinehold {

class GameEntity;

/// Merging in clusters: an object that is dropped on two or more neighbours of its kind merges them all. The cluster
/// under the finger is marked during the drag.
class MergeThreeSystem : public MergeSystemBase, public ITearDownSystem {
public:
    struct Reward {
        int outputs = 0;
        int bonusCopies = 0;
        /// Inputs that are given back.
        int leftovers = 0;

        bool operator==(const Reward& other) const = default;
    };

    void TearDown() override;

    bool HandleDragStart(Vector3 screenPos) override;
    /// Consumes the one step on which it marks a cluster.
    bool HandleDrag(Vector3 screenPos) override;
    bool HandleDragEnd(Vector3 screenPos) override;
    bool HandleDragCancel(Vector3 screenPos) override;

    /// Three make one, and five make one and a bonus copy.
    static Reward CalculateRewardForCount(int count);

private:
    bool MarkCluster();
    /// The objects on `mergeMatches` that can merge now, each once.
    std::vector<Ref<GameEntity>> Members() const;
    void HandleMerge();
    void ClearUpDrag();

    Ref<GameEntity> currentCell;
    /// The cells of the cluster.
    std::vector<Ref<GameEntity>> mergeMatches;
    std::vector<Ref<GameEntity>> mergeHighlights;
};

}  // namespace brinehold
