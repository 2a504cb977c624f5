/*
 * Sorts the player's pieces by where they lie, combining the level label in each record with the
 * entities on the loaded grid. For loaded levels the grid decides, and the record's label is
 * corrected to match it; for the rest the label is all there is. `InCamp` and `InLevel` therefore
 * write to the shared records while they search, and `Unmounted` relies on that happening before
 * it asks for the locked ones.
 */
#include "management_ui/equipment/EquipmentLocation.h"

#include "app/base/constants/WorldIds.h"
#include "data/records/save/RuntimePlayerData.h"
#include "data/records/save/RuntimeShipEquipmentData.h"
#include "entities/GameEntity.h"
#include "entities/components/GridComponents.h"
#include "platform/core/Lists.h"

namespace brinehold::EquipmentLocation {

bool IsLive(const RuntimePlayerData& player, const std::string& levelLocatedId) {
    return levelLocatedId == player.currentLevelId || levelLocatedId == player.currentShipLevelId;
}

// The home island is never locked, even while another island is loaded.
bool IsLocked(const RuntimePlayerData& player, const std::string& levelLocatedId) {
    return levelLocatedId != Constants::CAMP_LEVEL_ID && !IsLive(player, levelLocatedId);
}

Records OnLevel(const Records& records, const std::string& levelId) {
    Records found;
    for (const Ref<RuntimeShipEquipmentData>& record : records) {
        if (record->LevelLocatedId == levelId) {
            found.push_back(record);
        }
    }
    return found;
}

Records Locked(const RuntimePlayerData& player, const Records& records) {
    Records found;
    for (const Ref<RuntimeShipEquipmentData>& record : records) {
        if (IsLocked(player, record->LevelLocatedId)) {
            found.push_back(record);
        }
    }
    return found;
}

// Both ids must match here, while `EntityOf` goes by the unique id alone.
Ref<RuntimeShipEquipmentData> RecordOf(const Records& records, const GameEntity& entity) {
    return Lists::FindFirst(records, [&](const Ref<RuntimeShipEquipmentData>& record) {
        return record->Id == entity.objectId() && record->UniqueId == entity.uniqueId();
    });
}

Ref<GameEntity> EntityOf(const Entities& entities, const RuntimeShipEquipmentData& record) {
    return Lists::FindFirst(entities,
                            [&](const Ref<GameEntity>& entity) { return entity->uniqueId() == record.UniqueId; });
}

namespace {

bool IsOnCamp(const RuntimePlayerData& player) {
    return player.currentLevelId == Constants::CAMP_LEVEL_ID;
}

/// Relabels the record as lying on the level being played.
void MoveToCurrentLevel(const RuntimePlayerData& player, RuntimeShipEquipmentData& record) {
    record.LevelLocatedId = player.currentLevelId;
}

}  // namespace

Records InCamp(const RuntimePlayerData& player, const Records& records, const Entities& entities,
               const std::string& mountCellType) {
    // Away from home there is no home grid to search, so the label decides.
    if (!IsOnCamp(player)) {
        return OnLevel(records, Constants::CAMP_LEVEL_ID);
    }
    Records found;
    for (const Ref<GameEntity>& entity : entities) {
        // An entity without a grid component or a pivot passes this filter, and is listed if it
        // has a record.
        const Ref<GameEntity> pivot = entity->hasGrid() ? entity->grid().pivot : nullptr;
        if (pivot && (pivot->typeId() == mountCellType || pivot->typeId() == Constants::TILE_EMPTY_ID)) {
            continue;
        }
        if (const Ref<RuntimeShipEquipmentData> record = RecordOf(records, *entity)) {
            MoveToCurrentLevel(player, *record);
            found.push_back(record);
        }
    }
    return found;
}

Records InLevel(const RuntimePlayerData& player, const Records& records, const Entities& entities,
                const std::function<bool(const Ref<RuntimeShipEquipmentData>&)>& mounted) {
    Records found;
    if (IsOnCamp(player)) {
        return found;
    }
    for (const Ref<GameEntity>& entity : entities) {
        const Ref<RuntimeShipEquipmentData> record = RecordOf(records, *entity);
        if (!record) {
            continue;
        }
        // The label is corrected before the `mounted` test, so mounted pieces are relabelled as
        // well.
        MoveToCurrentLevel(player, *record);
        if (!mounted(record)) {
            found.push_back(record);
        }
    }
    return found;
}

Records Unmounted(const RuntimePlayerData& player, const Records& records, const Entities& entities,
                  const std::string& mountCellType,
                  const std::function<bool(const Ref<RuntimeShipEquipmentData>&)>& mounted) {
    // The locked ones come last because the calls before them correct labels. A record still
    // labelled with a distant island, whose entity stands on the loaded one, is relabelled and
    // listed by `InLevel`; `Locked` then sees a live label and does not list it a second time.
    Records found = InCamp(player, records, entities, mountCellType);
    Lists::AddRange(found, InLevel(player, records, entities, mounted));
    Lists::AddRange(found, Locked(player, records));
    return found;
}

}  // namespace brinehold::EquipmentLocation
