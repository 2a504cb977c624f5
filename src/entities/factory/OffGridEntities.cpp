/*
 * Builds the entities for off-grid objects, ship parts, the shipment collection and crew members.
 * An object id is resolved to a configured row, the row supplies type, view and level, and an
 * event announces the entity near the end of the work. Ship parts take the whole off-grid path and
 * gain a flag, while the shipment is put together from constants and the game config. Crew members
 * also get details merged from saved data and a running state machine.
 */
#include "analytics/errors/ErrorReporting.h"
#include "app/base/constants/EventIds.h"
#include "app/base/constants/WorldIds.h"
#include "app/base/utils/ExtensionMethods.h"
#include "app/base/utils/Utils.h"
#include "commands/utilities/GameUtils.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/config/GameConfig.h"
#include "data/records/crew/CrewMemberData.h"
#include "data/records/island/OffGridObjectData.h"
#include "data/records/save/RuntimeCrewData.h"
#include "data/runtime/RuntimeCrewDataService.h"
#include "entities/Contexts.h"
#include "entities/components/CrewComponents.h"
#include "entities/components/ObjectComponents.h"
#include "entities/factory/EntityFactory.h"
#include "entities/factory/FactorySteps.h"
#include "island/crew/CrewFSMProvider.h"
#include "island/crew/CrewService.h"
#include "island/fsm/IFSM.h"

namespace brinehold {

Ref<GameEntity> EntityFactory::CreateOffGridEntity(const std::string& objectId) {
    // The row is dereferenced from here on without a check, so this method relies on Require to
    // hand back a usable one.
    const auto record = FactorySteps::Require(dataProvider->GetOffGridObject(objectId), "off-grid object", objectId);
    const ObjectData object{record->objectId, record->typeId, record->viewTemplate};
    const Ref<GameEntity> entity = CreateObject(object, Utils::GenerateUniqueId(*database), record->level);
    entity->SetIsOffGrid(true);
    CreateEntityView(entity, TemplatePath(record->viewTemplate));
    // Orders are optional. Without an order list the entity gets neither the list nor a HUD, but
    // it still has its view and is still announced.
    if (const Ref<OrderListData> orderList = FindOrderList(record->orderListId)) {
        AddOrderList(*entity, orderList);
        AddObjectHUD(*entity, object);
    }
    FactorySteps::Announce(Constants::EVENT_GAME_OFF_GRID_ENTITY_CREATION, entity);
    return entity;
}

// `objectId` must name an off-grid object row, since the whole entity is built by
// CreateOffGridEntity.
Ref<GameEntity> EntityFactory::CreateShipPart(const std::string& objectId) {
    const Ref<GameEntity> part = CreateOffGridEntity(objectId);
    part->SetIsShipPart(true);
    return part;
}

// Does not go through CreateObject, so the object data is filled in by hand, with one constant
// serving as both object id and type id.
Ref<GameEntity> EntityFactory::CreateShipmentCollection() {
    const Ref<GameEntity> shipment = Contexts::sharedInstance().game.CreateEntity();
    CreateEntityView(shipment, TemplatePath(Constants::SHIPMENT_PATH));
    shipment->SetPosition(ExtensionMethods::ToVector3(dataProvider->GetGameConfig()->shipmentPosition));
    shipment->SetLocalScale(Vector3::One);
    shipment->AddObjectHUD(
        {.HudsData = dataProvider->GetSceneObjectHUDData(Constants::SHIPMENT_ID), .CanShowSelected = true});
    shipment->AddObjectData({.objectId = Constants::SHIPMENT_ID, .typeId = Constants::SHIPMENT_ID});
    FactorySteps::Announce(Constants::EVENT_GAME_GRID_ENTITY_CREATION, shipment);
    return shipment;
}

// The caller supplies `uniqueId` because DescribeCrewMember finds the saved crew member by object
// id and unique id together.
Ref<GameEntity> EntityFactory::CreateCrewMember(const std::string& objectId, std::uint64_t uniqueId) {
    ErrorReporting::RecordKey("spawned_crew_object_id", objectId);
    const auto record = FactorySteps::Require(dataProvider->GetCrewMemberData(objectId), "crew member", objectId);
    const Ref<GameEntity> pirate = CreateObject(*record, uniqueId, 0);
    CreateEntityView(pirate, TemplatePath(record->viewTemplate));
    ShowIcon(*pirate, record->icon);
    // Pirates of one kind differ in their fusion buffs, so each has a copy of the row.
    pirate->AddCrewMember(DescribeCrewMember(MakeRef<CrewMemberData>(*record), uniqueId));
    FactorySteps::AddSphereColliders(*pirate);

    const Ref<IFSM> state = crewFsmProvider->GetState(static_cast<int>(record->startState));
    state->entity = pirate;
    // The state needs its entity before it is entered. OnEnter runs before the FSM component
    // exists, so a start state cannot rely on finding that component on the pirate.
    state->OnEnter(nullptr);
    pirate->AddFSM({.currenState = state, .transitions = crewFsmProvider->CrewFSMTransitions()});

    AddObjectHUD(*pirate, *record);
    FactorySteps::Announce(Constants::EVENT_CREW_ENTITY_CREATION, pirate);
    return pirate;
}

// Writes the fusion buff into `record` itself, so the caller must pass a private copy and never
// the shared configuration row.
CrewMemberComponent EntityFactory::DescribeCrewMember(const Ref<CrewMemberData>& record, std::uint64_t uniqueId) {
    const Ref<RuntimePlayerCrewMemberData> stored =
        runtimeCrewDataService->GetRuntimeCrewData()->GetDiscoveredCrewMember(record->objectId, uniqueId);
    // A pirate with no saved entry counts as fusion level 0, and the name, description and age are
    // then generated below.
    crewService->ApplyCharacterFusionLevelBuff(record, stored ? stored->fusionLevel : 0);
    if (stored) {
        return {.data = record, .description = stored->description, .name = stored->name, .age = stored->age};
    }
    return {.data = record,
            .description = GameUtils::GenerateCrewMemberDescription(dataProvider->GetNamingConfig()),
            .name = crewService->GenerateCrewName(),
            .age = GameUtils::GetCrewMemberAge()};
}

}  // namespace brinehold
