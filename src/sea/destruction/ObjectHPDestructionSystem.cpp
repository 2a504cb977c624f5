/*
 * Each frame, Execute looks for objects at zero hit points or below and passes each to Destroy,
 * which flags it, announces it, counts it, calls the virtual HandleDestruction, runs its command
 * and finally sinks it. Subclasses change the reaction by overriding HandleDestruction, and can
 * use AliveCount and the mission event helpers to judge the battle. The destroy flag ties these
 * together: it keeps an object from being sunk twice and takes it out of the living count.
 */
#include "sea/destruction/ObjectHPDestructionSystem.h"

#include "analytics/AnalyticTracker.h"
#include "app/base/constants/EventIds.h"
#include "app/base/events/EventDispatcherService.h"
#include "commands/dispatch/CommandSystem.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/config/GameConfig.h"
#include "data/records/equipment/EquipmentData.h"
#include "data/records/save/RuntimePlayerData.h"
#include "data/records/sea/LevelDetailsData.h"
#include "data/runtime/RuntimePlayerDataService.h"
#include "data/runtime/TaskEvents.h"
#include "entities/Contexts.h"
#include "entities/components/AllComponents.h"
#include "entities/factory/EntityFactory.h"
#include "entities/hud/HUD_Service.h"
#include "entities/views/AnimatorExecuteTrigger.h"
#include "platform/scene/Node.h"
#include "platform/scene/animation/TweenAnimation.h"
#include "sea/combat/CombatRules.h"
#include "sea/combat/Equipment.h"

namespace brinehold {
namespace {

// Takes in the player's ship too. An object still playing its sinking has the destroy flag and no
// longer matches.
constexpr Matcher Afloat =
    GameMatcher::AllOf(GameMatcher::ZoneObject, GameMatcher::ZoneObjectStats).NoneOf(GameMatcher::DestroyZoneEntity);

}  // namespace

void ObjectHPDestructionSystem::Execute() {
    for (const Ref<GameEntity>& entity : Contexts::sharedInstance().game.GetEntities(Afloat)) {
        // Destroy runs event handlers and commands in mid-loop, so the conditions of the matcher
        // are tested again before Hp is read.
        if (entity->hasZoneObjectStats() && !entity->isDestroyZoneEntity() && entity->zoneObjectStats().Hp <= 0) {
            Destroy(entity);
        }
    }
}

void ObjectHPDestructionSystem::Destroy(const Ref<GameEntity>& entity) {
    // The flag comes first so that everything called below, AliveCount included, already sees this
    // object as gone.
    entity->SetIsDestroyZoneEntity(true);
    EventDispatcherService<Ref<GameEntity>>::Dispatch(Constants::EVENT_ENTITY_DAMAGEABLE_DESTRUCTION, entity);
    Count(entity);
    HandleDestruction(entity);
    // The handlers above may have removed the entity, hence the isEnabled test here and in Count
    // and Sink. Sink comes last because it can destroy the entity, whose components the earlier
    // steps still read.
    if (entity->isEnabled() && entity->hasCommand()) {
        commandSystem->Execute({}, entity->command().onDestroyCommand, entity);
    }
    Sink(entity);
}

void ObjectHPDestructionSystem::Count(const Ref<GameEntity>& entity) {
    if (!entity->isEnabled() || entity->isPlayer()) {
        return;
    }
    ZoneCounters& tally = AnalyticTracker::Counters().zone;
    // Equipment without a single weapon counts as unarmed. The tallies overlap: an armed boss adds
    // one each to ArmedShipKilled, BossDestroyed, DestroyedEnemyCount and the entry for its object
    // id.
    const bool isArmed = entity->hasShipEquipment() && !entity->shipEquipment().Weapons.empty();
    (isArmed ? tally.ArmedShipKilled : tally.NonArmedShipKilled) += 1;
    tally.BossDestroyed += entity->isBoss() ? 1 : 0;
    tally.KrakenDestroyed += entity->isKraken() ? 1 : 0;
    tally.ZoneBossDestroyed += entity->hasZoneBoss() ? 1 : 0;
    tally.DestroyedEnemyCount += 1;
    tally.destroyedEnemies[entity->objectId()] += 1;
}

// Ends in one of two ways: the entity is destroyed at once if it has no view or no animator
// trigger, or it stays for a while so that its animation can play.
void ObjectHPDestructionSystem::Sink(const Ref<GameEntity>& entity) {
    if (!entity->isEnabled()) {
        return;
    }
    const Handle<Node> view = entity->hasView() ? entity->viewObject() : nullptr;
    if (!view) {
        entity->Destroy();
        return;
    }
    if (const Handle<Node> sinking = entity->GetPivot("destroyAnimationParent")) {
        for (const Handle<TweenAnimation>& tween : sinking->GetScripts<TweenAnimation>()) {
            tween->Restart();
        }
    }
    const Handle<AnimatorExecuteTrigger> trigger = view->GetScriptInChildren<AnimatorExecuteTrigger>();
    if (!trigger) {
        entity->Destroy();
        return;
    }
    entityFactory->CleanupZoneEntity(entity);
    HUD_Service->RemoveHUD(entity);
    // The entity outlives its HUD by delayEnemyDestruction, which must be long enough for the
    // animation started below.
    entity->ReplaceAutoDestroy(
        {.remainingTime = dataProvider->GetGameConfig()->delayEnemyDestruction, .ignoreTimescale = true});
    trigger->Trigger();
}

void ObjectHPDestructionSystem::HandleDestruction(const Ref<GameEntity>& entity) {
    if (entity->hasOpponent() && IsPvpLevel()) {
        TaskEvents::Dispatch(TaskType::DestroyShipsPvP, entity->objectId());
    }
    // Independent of the PvP task above, so one ship can count for both. The equipment test is
    // also a precondition of GetMissionEvents, which reads that component unchecked.
    if (entity->hasObjectData() && entity->hasShipEquipment()) {
        DispatchEvents(GetMissionEvents(entity));
    }
}

bool ObjectHPDestructionSystem::IsPvpLevel() {
    const Ref<LevelDetailsData> level =
        dataProvider->GetLevelDetailsData(runtimePlayerDataService->GetRuntimePlayerData()->currentLevelId);
    // A level without data counts as not PvP.
    return level && level->isPvp;
}

int ObjectHPDestructionSystem::AliveCount() const {
    int alive = 0;
    for (const Ref<GameEntity>& entity : Contexts::sharedInstance().game.GetEntities(Afloat)) {
        // The Hp test also leaves out an object that has run out of hit points but that Execute
        // has not reached yet in this pass.
        if (entity->hasZoneObjectStats() && !entity->isPersistentAreaOfEffect() && !entity->isPlayer() &&
            !entity->isDestroyZoneEntity() && entity->zoneObjectStats().Hp > 0) {
            ++alive;
        }
    }
    return alive;
}

ObjectHPDestructionSystem::MissionEvents ObjectHPDestructionSystem::GetMissionEvents(const Ref<GameEntity>& entity) {
    using CombatRules::SpecialtyTask;
    const bool isStronghold = entity->typeId() == "stronghold";
    // The general task comes first, then up to two specialty tasks. A stronghold with a Blast
    // weapon and Pierce armour gives three events: DefeatFort, its Blast task and its Pierce task,
    // all with the same object id.
    MissionEvents events{{isStronghold ? TaskType::DefeatFort : TaskType::DestroyShipsAny, entity->objectId()}};
    const MissionEvents specialties =
        SpecialtyEvents(entity, isStronghold ? SpecialtyTask::DefeatFort : SpecialtyTask::DestroyShips);
    events.insert(events.end(), specialties.begin(), specialties.end());
    return events;
}

ObjectHPDestructionSystem::MissionEvents ObjectHPDestructionSystem::SpecialtyEvents(const Ref<GameEntity>& entity,
                                                                                    CombatRules::SpecialtyTask kind) {
    const ShipEquipmentComponent& equipment = entity->shipEquipment();
    const auto has = [&](EquipmentSpecialtyType specialty) {
        // Only the first weapon and the first armour count; a specialty found further down the
        // list is ignored.
        const bool weapon =
            !equipment.Weapons.empty() && equipment.Weapons.front()->EquipmentData->specialty == specialty;
        const bool armor = !equipment.Armors.empty() && equipment.Armors.front()->EquipmentData->specialty == specialty;
        return weapon || armor;
    };
    MissionEvents events;
    // Going through the specialties rather than the items gives one event, not two, when weapon
    // and armour share a specialty.
    for (const EquipmentSpecialtyType specialty :
         {EquipmentSpecialtyType::Blast, EquipmentSpecialtyType::Impact, EquipmentSpecialtyType::Pierce}) {
        if (has(specialty)) {
            events.emplace_back(CombatRules::TaskFor(kind, specialty), entity->objectId());
        }
    }
    return events;
}

void ObjectHPDestructionSystem::DispatchEvents(const MissionEvents& events) {
    for (const auto& [task, payload] : events) {
        TaskEvents::Dispatch(task, payload);
    }
}

}  // namespace brinehold
