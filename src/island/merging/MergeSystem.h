#pragma once

#include "island/merging/MergeSystemBase.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector3.h"
#include "platform/inject/Injected.h"

namespace brinehold {

class GameEntity;
class RuntimeProgressionDataService;

/// Merging in pairs: an object that is dropped on its partner becomes the next tier, now and then with a bonus copy.
class MergeSystem : public MergeSystemBase {
public:
    bool HandleDrag(Vector3) override { return false; }
    bool HandleDragEnd(Vector3 screenPos) override;
    bool HandleDragCancel(Vector3) override { return false; }

    /// `entity1` was brought to `entity2`. When the output finds no room, both stay.
    void Merge(Ref<GameEntity> entity1, Ref<GameEntity> entity2, Ref<MergeComboData> combo, Ref<GameEntity> cell);

private:
    static void MergeCommandCallback(const CommandCallback& callback);
    bool RollBonus() const;

    Injected<RuntimeProgressionDataService> runtimeProgressionDataService;
};

}  // namespace brinehold
