/*
 * Marks the cells of every object that the carried one can merge with, using the same partner test
 * as the drop itself.
 */
#include "island/merging/GridHighlightSystem.h"

#include "app/base/constants/WorldIds.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/island/MergeComboData.h"
#include "entities/Contexts.h"
#include "entities/GameEntity.h"
#include "entities/components/GridComponents.h"
#include "entities/factory/EntityFactory.h"
#include "island/grid/Occupants.h"
#include "island/merging/MergeSystemBase.h"

namespace brinehold {

void GridHighlightSystem::ShowMergesFor(const Ref<GameEntity>& entity) {
    const Ref<MergeComboData> combo = dataProvider->GetMergeComboDataForInput(entity->objectId());
    if (!combo) {
        return;
    }
    constexpr Matcher GridObjects = GameMatcher::AllOf(GameMatcher::Grid, GameMatcher::ObjectData);
    for (const Ref<GameEntity>& other : Contexts::sharedInstance().game.GetEntities(GridObjects)) {
        // ArePartners also rules out the carried object itself. Partners over a locked cell are
        // left out because ComboFor refuses a drop there.
        if (!MergeSystemBase::ArePartners(*entity, *other, *combo) || Occupants::CoversLockedCell(*other)) {
            continue;
        }
        // Each covered cell gets its own marker, so a partner on four cells shows four.
        for (const Ref<GameEntity>& cell : other->grid().cells) {
            Mark(*entityFactory, Constants::TILE_MERGE_HIGHLIGHT_TEMPLATE, cell);
        }
    }
}

}  // namespace brinehold
