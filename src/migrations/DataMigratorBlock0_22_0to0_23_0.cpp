/*
 * Converts equipment levels to a scale set by rarity, writing each result both to the object on
 * its level and to the matching entry in the ship data. Along the way it totals what was filled
 * into open orders, and once the levels are saved it mails those totals back, one letter per
 * resource. PreExecute separately clears a stored key. The conversion must run once per save,
 * since it would scale a converted level again: a rare 5 becomes 12, and a second run would make
 * it 28.
 */
#include "migrations/DataMigratorBlock0_22_0to0_23_0.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "app/base/constants/DataKeys.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/equipment/EquipmentData.h"
#include "data/records/save/RuntimeGridObjectData.h"
#include "data/records/save/RuntimeLevelData.h"
#include "data/records/save/RuntimeShipData.h"
#include "data/runtime/RuntimeShipDataService.h"
#include "data/store/DatabaseService.h"
#include "data/versions/MigrationUtils.h"
#include "island/persistence/RuntimeLevelDataService.h"
#include "platform/core/OrderedMap.h"
#include "platform/core/Strings.h"

namespace brinehold {

namespace {

constexpr char GridObjectsDataKey[] = "grid_objects_data";

}  // namespace

float DataMigratorBlock0_22_0to0_23_0::GetEquipmentRarityMultiplier(RarityType rarityType) {
    switch (rarityType) {
        case RarityType::Common:
            return 0.76f;
        case RarityType::Uncommon:
            return 1.5f;
        case RarityType::Rare:
            return 2.3f;
        case RarityType::Epic:
            return 3.07f;
        case RarityType::Legendary:
            return 3.84f;
        default:
            // Any other rarity keeps its level, apart from the limit set by its own maxLevel.
            return 1.0f;
    }
}

std::string DataMigratorBlock0_22_0to0_23_0::GetEquipmentMailTemplate(const std::string& objectId) {
    static const OrderedMap<std::string, std::string> templates = {{"resource_T1_2", "migrator_Plate"},
                                                                   {"resource_T1_1", "migrator_Fuse"},
                                                                   {"salvage_type_1", "migrator_Steel"},
                                                                   {"salvage_type_0", "migrator_Bronze"}};
    const auto found = templates.find(objectId);
    return found == templates.end() ? std::string() : found->second;
}

void DataMigratorBlock0_22_0to0_23_0::PreExecute() {
    databaseService->ClearKeys({GridObjectsDataKey}, /*saveToCloud=*/true);
}

void DataMigratorBlock0_22_0to0_23_0::Execute() {
    ReturnResourcesToMailBox();
}

void DataMigratorBlock0_22_0to0_23_0::ReturnResourcesToMailBox() {
    if (!databaseService->HasKey(Constants::DB_KEY_SHIP_DATA)) {
        return;
    }
    const Ref<RuntimeShipData> ship = runtimeShipDataService->GetRuntimeShipData();
    if (!ship) {
        return;
    }
    // Grouped by level so that each level is loaded and saved once, however many pieces lie on it.
    OrderedMap<std::string, std::vector<Ref<RuntimeShipEquipmentData>>> equipmentByLevel;
    for (const auto& equipment : ship->AvailableEquipments) {
        if (equipment) {
            equipmentByLevel[equipment->LevelLocatedId].push_back(equipment);
        }
    }

    OrderedMap<std::string, int> returns;
    for (const auto& [levelId, equipments] : equipmentByLevel) {
        const Ref<RuntimeLevelData> level = runtimeLevelDataService->GetRuntimeLevelData(levelId);
        if (!level) {
            continue;
        }
        for (const auto& object : level->runtimeGridObjects) {
            if (!object) {
                continue;
            }
            for (const auto& equipment : equipments) {
                // Both ids must agree: several pieces can share an Id, and UniqueId tells them
                // apart.
                if (equipment->Id != object->id || equipment->UniqueId != object->uniqueId) {
                    continue;
                }
                if (object->isUpgrading) {
                    // The upgrade is counted as done; its timer is left for the game to settle.
                    if (object->level < EQUIPMENT_OLD_MAX_LEVEL) {
                        object->level += 1;
                        equipment->Level = object->level;
                    }
                } else if (object->currentOrder) {
                    // Amounts are summed over all pieces and levels. Trimming makes ids that
                    // differ only in outer spaces share one total. A piece that is upgrading does
                    // not get here, as its upgrade is granted instead.
                    for (const OrderItemData& line : object->currentOrder->Requirements) {
                        returns[Strings::Trim(line.ItemGameId)] += line.FilledAmount;
                    }
                }
                const Ref<EquipmentData> data = dataProviderSystem->GetEquipmentData(object->id);
                // Tested on the old scale, after a running upgrade is counted and before scaling.
                // A common piece at 18 that is upgrading reaches 19 and evolves; after scaling, 19
                // x 0.76 = 14.44 becomes 15 and would fail the test.
                if (data && data->rarity == RarityType::Common && object->level >= EQUIPMENT_COMMON_NEW_MAX_LEVEL) {
                    object->currentOrderState = OrderListState::Evolution;
                    object->isEvolving = true;
                }
                // The cut comes before scaling, so the multiplier is applied to 25 at most. A
                // piece without equipment data gets this cut but no scaling.
                if (object->level > EQUIPMENT_OLD_MAX_LEVEL) {
                    object->level = EQUIPMENT_OLD_MAX_LEVEL;
                    equipment->Level = object->level;
                }
                if (data) {
                    const float scaled = GetEquipmentRarityMultiplier(data->rarity) * static_cast<float>(object->level);
                    // Rounding up keeps a common level 1 (0.76) at 1 instead of dropping it to 0.
                    // A rare 5 gives 11.5, so 12, unless maxLevel is lower.
                    object->level = std::min(data->maxLevel, static_cast<int>(std::ceil(scaled)));
                    equipment->Level = object->level;
                }
            }
        }
        runtimeLevelDataService->SaveRuntimeLevelData(levelId, level, /*flush=*/false);
    }

    // Each resource has its own letter because the template is chosen by resource id.
    for (const auto& [resourceId, total] : returns) {
        MigrationUtils::MailPart mail = MigrationUtils::CreateObjectsMailMessage();
        for (const auto& [objectId, count] :
             dataProviderSystem->GetObjectsIdAndQuantitiesWithOrderValue(resourceId, total)) {
            MigrationUtils::AddObjectsToMailMessage(mail, objectId, count);
        }
        MigrationUtils::SendObjectsToMail(mail, GetEquipmentMailTemplate(resourceId));
    }
}

}  // namespace brinehold
