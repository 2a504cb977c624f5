/*
 * Finds a detached object a new place, or turns it into mail. PutBack tries the grid first and
 * falls back on the mailbox, where the id list becomes loot and the loot becomes the payload of a
 * single message.
 */
#include "island/grid/LostProperty.h"

#include <string>
#include <utility>
#include <vector>

#include "app/base/constants/TemplateIds.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/island/GridObjectData.h"
#include "data/records/save/Loot.h"
#include "data/records/save/RuntimePlayerMessageData.h"
#include "data/runtime/RuntimeShipDataService.h"
#include "entities/GameEntity.h"
#include "island/grid/GridService.h"
#include "island/mail/MailBoxSystem.h"

namespace brinehold {

void LostProperty::PutBack(const Ref<GameEntity>& entity, const Ref<GameEntity>& cell) const {
    const bool fitsThere = cell && gridService->DoesFit(entity, cell);
    // The wanted cell wins if the object fits there; otherwise, or when there is no cell, the
    // closest fitting pivot is sought.
    if (const Ref<GameEntity> place = fitsThere ? cell : gridService->GetClosestFitPivotCell(entity, cell)) {
        gridService->SetEntityOn(entity, place, /*tweenToCell=*/true);
        return;
    }
    // The letter and the figurehead clean-up both read the entity, so they come before it is
    // destroyed.
    Mail({entity->objectId()});
    runtimeShipDataService->CleanUpRemovedFigurehead(entity);
    entity->Destroy();
}

void LostProperty::Mail(const std::vector<std::string>& objectIds) const {
    std::vector<Loot> items;
    for (const std::string& objectId : objectIds) {
        if (dataProvider->GetGridObjectData(objectId)) {
            // Repeated ids are not merged: the same id twice gives two entries of 1.
            items.push_back({.objectId = objectId, .amount = 1});
        }
    }
    Mail(items);
}

void LostProperty::Mail(const std::vector<Loot>& items) const {
    std::vector<RuntimePlayerMessagePayloadData> contents;
    for (const Loot& item : items) {
        const Ref<GridObjectData> record = dataProvider->GetGridObjectData(item.objectId);
        // Loot without a record is still sent, only with an empty icon.
        contents.push_back(
            {.gridObjectId = item.objectId, .icon = record ? record->icon : "", .quantity = item.amount});
    }
    if (!contents.empty()) {
        mailBoxSystem->SendMessage(Constants::MAIL_TEMPLATE_ID_NO_ROOM, std::move(contents));
    }
}

}  // namespace brinehold
