#pragma once

#include "island/merging/DragHighlightSystem.h"
#include "platform/core/Ref.h"
#include "platform/inject/Injected.h"

namespace brinehold {

class DataProviderSystem;
class GameEntity;

/// The markers of merging in pairs, which also point out every partner of the carried object.
class GridHighlightSystem : public DragHighlightSystem {
private:
    void ShowMergesFor(const Ref<GameEntity>& entity) override;

    Injected<DataProviderSystem> dataProvider;
};

}  // namespace brinehold
