/*
 * Keeps the player's messages and turns their rewards into objects on the grid. Messages live in
 * the runtime player data; sending, deleting and clearing change them there and then dispatch
 * EVENT_MAIL_UPDATE. On collecting, TrySpawnMessagePayload joins the message's own payload with
 * its template's reward, chooses between the object itself and a crate, checks for space and
 * spawns at the mailbox. The spawn callback fills the crate or enters the lone item in the ship's
 * records, and the message is marked for deletion rather than deleted here.
 */
#include "island/mail/MailBoxSystem.h"

#include <utility>

#include "analytics/AnalyticTracker.h"
#include "analytics/errors/ErrorReporting.h"
#include "app/base/constants/EventIds.h"
#include "app/base/constants/WorldIds.h"
#include "app/base/events/EventDispatcherService.h"
#include "commands/dispatch/CommandRecords.h"
#include "commands/dispatch/CommandSystem.h"
#include "commands/rewards/RewardService.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/commands/CommandData.h"
#include "data/records/config/GameConfig.h"
#include "data/records/crew/CrewMemberData.h"
#include "data/records/equipment/FigureheadData.h"
#include "data/records/island/GridObjectData.h"
#include "data/records/presentation/MailTemplateData.h"
#include "data/records/save/RuntimePlayerData.h"
#include "data/records/save/RuntimeProgressionData.h"
#include "data/records/save/RuntimeShipData.h"
#include "data/runtime/RuntimePlayerDataService.h"
#include "data/runtime/RuntimeProgressionDataService.h"
#include "data/runtime/RuntimeShipDataService.h"
#include "entities/Contexts.h"
#include "entities/components/GridComponents.h"
#include "entities/components/LootHolderComponent.h"
#include "entities/components/ObjectComponents.h"
#include "entities/factory/FactoryGUI.h"
#include "island/grid/GridService.h"
#include "platform/core/Format.h"
#include "platform/core/Lists.h"
#include "platform/core/Log.h"
#include "ui/panel_ids/mailbox_panel.h"
#include "ui/terms/General.h"

namespace brinehold {

namespace {

// An entry without an id is reported and left out, while the rest of the payload still goes into
// the crate.
std::vector<Loot> CrateContents(const MailBoxSystem::Payload& payload) {
    std::vector<Loot> contents;
    for (const RuntimePlayerMessagePayloadData& item : payload) {
        if (item.gridObjectId.empty()) {
            ErrorReporting::RecordException(
                "Mailbox rewards: payload with empty id",
                Format("{0} had a reward item with an empty id string.", Constants::ORDER_CHANGE_CRATE_ID));
            continue;
        }
        contents.push_back({.lootId = item.gridObjectId, .objectId = item.gridObjectId, .amount = item.quantity});
    }
    return contents;
}

}  // namespace

// The event goes out after the save, so that a listener reading the messages finds the new one.
void MailBoxSystem::SendMessage(const std::string& templateID, Payload payloadData) {
    runtimePlayerDataService->SaveMessage(templateID, std::move(payloadData));
    EventDispatcherService<>::Dispatch(Constants::EVENT_MAIL_UPDATE);
}

// Without a template of this id nothing is saved or dispatched, whereas SendMessage makes no such
// check.
void MailBoxSystem::TrySendNewVersionMessage(const std::string& templateID, Payload payloadData) {
    if (dataProviderSystem->GetMailTemplateData(templateID)) {
        SendMessage(templateID, std::move(payloadData));
    }
}

// The id is taken by value: a caller may pass the message's own field, and the copy outlives the
// message.
void MailBoxSystem::DeleteMessage(std::string messageId) {
    runtimePlayerDataService->DeleteMessage(messageId);
    EventDispatcherService<>::Dispatch(Constants::EVENT_MAIL_UPDATE);
}

void MailBoxSystem::DebugClearAll() {
    runtimePlayerDataService->GetRuntimePlayerData()->messages.clear();
    EventDispatcherService<>::Dispatch(Constants::EVENT_MAIL_UPDATE);
}

// This is the live list and not a copy, so sending or deleting while looping over it can
// invalidate the loop.
const std::vector<Ref<RuntimePlayerMessageData>>& MailBoxSystem::GetMessageData() {
    return runtimePlayerDataService->GetRuntimePlayerData()->messages;
}

// The limit is inclusive: with a mailboxMinLevel of 5, a pirateLevel of 5 opens the mailbox and 4
// does not.
bool MailBoxSystem::IsOpen() {
    return runtimeProgressionDataService->GetRuntimeProgressionData()->pirateLevel >=
           dataProviderSystem->GetGameConfig()->mailboxMinLevel;
}

// While the mailbox is closed this is false, even if unread messages are already stored.
bool MailBoxSystem::HasUnreadMessages() {
    return IsOpen() && Lists::Any(GetMessageData(), [](const auto& message) { return !message->isRead; });
}

bool MailBoxSystem::HasMessages() {
    return IsOpen() && !GetMessageData().empty();
}

Ref<GameEntity> MailBoxSystem::GetMailboxEntity() const {
    return Contexts::sharedInstance().game.GetEntities(GameMatcher::Mailbox).FirstOrNone();
}

// Also false for an id without a grid object row. A caller that must tell this from a lack of
// space has to look the row up first, as TrySpawnMessagePayload does.
bool MailBoxSystem::HasSpaceForPayload(const std::string& objectId) {
    const Ref<GridObjectData> object = dataProviderSystem->GetGridObjectData(objectId);
    return object && gridService->HasFreeSpace(object->positionOnTypeCells, object->footprintData);
}

MailBoxSystem::Payload MailBoxSystem::CreatePayloadDataForLootId(const std::string& lootId) {
    Payload payload;
    for (const Loot& loot : rewardService->BuildLootFromData(dataProviderSystem->GetLootData(lootId), 1)) {
        // Currencies have rows for the sake of their icons, but there is no cell on which they could stand.
        const Ref<GridObjectData> object = dataProviderSystem->GetGridObjectData(loot.objectId);
        // Loot without a row is dropped like loot without cells, so the payload can come out empty
        // although the loot was not.
        if (object && !object->positionOnTypeCells.empty()) {
            payload.push_back({.gridObjectId = loot.objectId, .icon = object->icon, .quantity = loot.amount});
        }
    }
    return payload;
}

// Adds the template's reward to a copy, so the stored message stays as it was and a second attempt
// at collecting does not count the reward twice.
MailBoxSystem::Payload MailBoxSystem::FullPayloadOf(const RuntimePlayerMessageData& message) {
    Payload payload = message.payload;
    const Ref<MailTemplateData> letter = dataProviderSystem->GetMailTemplateData(message.templateId);
    if (letter && !letter->rewardId.empty()) {
        payload.push_back(
            {.gridObjectId = letter->rewardId, .icon = letter->iconKey, .quantity = letter->rewardQuantity});
    }
    return payload;
}

// The early returns leave the message unmarked and the completion uncalled, so the reward can be
// collected on a later try.
void MailBoxSystem::TrySpawnMessagePayload(const Ref<RuntimePlayerMessageData>& messageData, Action<> completion) {
    const Ref<GameEntity> mailbox = GetMailboxEntity();
    if (!mailbox) {
        return;
    }
    const Payload payload = FullPayloadOf(*messageData);
    if (payload.empty()) {
        Log::Error("TrySpawnMessagePayload should NOT be called with an empty payload");
        return;
    }
    // A pirate is no grid object: they come in a crate too, and join as it is emptied.
    const bool needsCrate = payload.size() > 1 || payload.front().quantity > 1 ||
                            dataProviderSystem->GetCrewMemberData(payload.front().gridObjectId);
    // A single item of quantity 1 that is no pirate is spawned as itself. The same item with
    // quantity 3, or two different items, give one crate, and the space check below then goes by
    // the crate's footprint.
    const std::string objectId = needsCrate ? Constants::ORDER_CHANGE_CRATE_ID : payload.front().gridObjectId;
    if (!dataProviderSystem->GetGridObjectData(objectId)) {
        ErrorReporting::RecordException("Mailbox rewards: unknown object", Format("{0} is no grid object.", objectId));
        return;
    }
    if (!HasSpaceForPayload(objectId)) {
        factoryGUI->DisplayFloatingTextAtTouch(ScriptLocalization::General::NoSpace());
        return;
    }

    const std::vector<Loot> contents = needsCrate ? CrateContents(payload) : std::vector<Loot>();
    // The callback reads needsCrate and contents by reference, so it has to run before this
    // function returns.
    const auto onSpawned = [&](const CommandCallback& result) {
        if (!result.spawned || !result.spawned->isEnabled()) {
            return;
        }
        TrackChest(*result.spawned);
        if (needsCrate) {
            result.spawned->ReplaceLootHolder(
                {.triggerLootId = Constants::ORDER_CHANGE_CRATE_ID, .remainingLoot = contents});
        } else {
            // Only a lone item is entered in the ship's records here; what lies in a crate is
            // still loot and not an object on the grid.
            AddShipRecords(result.spawned);
        }
    };
    const Ref<CommandData> spawn = CommandRecords::SpawnOnGrid(objectId);
    spawn->vfx = Constants::OBJECT_ID_ITEM_REWARD_VFX;
    commandSystem->Execute(onSpawned, spawn, mailbox->position(), mailbox->grid().pivot, nullptr);

    messageData->isReadyForDeletion = true;
    AnalyticTracker::SendUiEvent("collect_reward", Constants::PANEL_ID_MAILBOX_PANEL);
    Invoke(completion);
}

void MailBoxSystem::TrackChest(const GameEntity& spawned) {
    if (spawned.typeId() != Constants::GRID_OBJECT_CHEST_TYPE_ID) {
        return;
    }
    AnalyticTracker::TrackChest("get", runtimePlayerDataService->GetRuntimePlayerData()->currentLevelId,
                                spawned.objectId(),
                                spawned.hasLootHolder() ? spawned.lootHolder().remainingLoot : std::vector<Loot>());
}

void MailBoxSystem::AddShipRecords(const Ref<GameEntity>& spawned) {
    const std::string objectId = spawned->objectId();
    const Ref<RuntimeShipData> ship = runtimeShipDataService->GetRuntimeShipData();
    // The parameter is the item's own level, while the last argument is the id of the level on
    // which the object stands.
    const auto recordAt = [&](int level) {
        return GridService::CreateEquipmentData(spawned, level, gridService->LevelIdOf(spawned));
    };
    // Equipment takes its level from the spawned entity, a figurehead from its data row. The
    // Available and New lists each get the result of a separate recordAt call, and an object of
    // neither kind leaves the ship's records alone.
    if (dataProviderSystem->GetEquipmentData(objectId)) {
        AnalyticTracker::TrackWeapon("get", runtimePlayerDataService->GetRuntimePlayerData()->currentLevelId, objectId,
                                     MIN_WEAPON_LEVEL, Constants::EVENT_MAIL_SOURCE, {}, "");
        ship->AvailableEquipments.push_back(recordAt(spawned->gridEquipment().Level));
        ship->NewEquipments.push_back(recordAt(spawned->gridEquipment().Level));
    } else if (const Ref<FigureheadData> figurehead = dataProviderSystem->GetFigureheadData(objectId)) {
        ship->AvailableFigureheads.push_back(recordAt(figurehead->level));
        ship->NewFigureheads.push_back(recordAt(figurehead->level));
    }
}

}  // namespace brinehold
