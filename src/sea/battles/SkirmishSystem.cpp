/*
 * Decides when a sea battle is over and runs what follows from the result. Loading a level fills
 * in the skirmish, the player's ship and a fresh clock; from then on Execute and the destruction
 * event count the sides again until Finish or Surrender closes the battle. Finish passes to
 * RunFlowOnce, which picks WinFlow or LoseFlow, either at once or when a paused tribe battle is
 * resumed. The fort and stronghold flags and the tribe come from outside and steer both flows. The
 * fields finished and flowDone keep one battle from ending or reporting twice.
 */
#include "sea/battles/SkirmishSystem.h"

#include <algorithm>

#include "analytics/AnalyticTracker.h"
#include "app/base/constants/EventIds.h"
#include "app/base/events/EventDispatcherService.h"
#include "app/base/messages/IMessageBrokerService.h"
#include "app/base/messages/TutorialMessages.h"
#include "app/base/time/GameTimeSystem.h"
#include "commands/logic/IGameServices.h"
#include "commands/rewards/RewardService.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/battles/ChallengeData.h"
#include "data/records/battles/SkirmishData.h"
#include "data/records/battles/StrongholdBattleData.h"
#include "data/records/battles/TribeData.h"
#include "data/records/save/RuntimeLevelData.h"
#include "data/records/save/RuntimePlayerData.h"
#include "data/records/save/RuntimeQuestData.h"
#include "data/records/sea/LevelDetailsData.h"
#include "data/runtime/RuntimePlayerDataService.h"
#include "data/runtime/TaskEvents.h"
#include "entities/Contexts.h"
#include "entities/GameEntity.h"
#include "entities/components/AllComponents.h"
#include "island/grid/SceneSystem.h"
#include "island/persistence/LevelPersistentSystem.h"
#include "island/persistence/RuntimeLevelDataService.h"
#include "platform/async/Time.h"
#include "progression/chapters/QuestUpdatedEventData.h"
#include "progression/tutorial/TutorialService.h"
#include "sea/loading/ZoneLevelObjectsLoaderSystem.h"
#include "sea_ui/results/SkirmishLoseViewPresenter.h"
#include "sea_ui/results/SkirmishWinViewPresenter.h"
#include "ui/gui/GUIService.h"
#include "ui/panel_ids/skirmish_lose_panel.h"
#include "ui/panel_ids/skirmish_win_panel.h"

namespace brinehold {

namespace {

constexpr char FortArenaEndedTrigger[] = "fort_arena_ended";
constexpr char Defeat[] = "defeat";

// Entities already marked for destruction drop out of the counts before they are gone, and
// lingering area effects, which can carry stats as well, do not pass for ships.
constexpr Matcher Fighters = GameMatcher::AllOf(GameMatcher::ZoneObject, GameMatcher::ZoneObjectStats)
                                 .NoneOf(GameMatcher::DestroyZoneEntity, GameMatcher::PersistentAreaOfEffect);

}  // namespace

// The reset leaves tribeData, isFort and isStronghold alone: they are set before the map loads,
// and clearing them here could turn a fort battle into a plain skirmish.
void SkirmishSystem::Initialize() {
    EventDispatcherService<std::string>::Subscribe(this, Constants::EVENT_LOAD_LEVEL);
    EventDispatcherService<Ref<GameEntity>>::Subscribe(this, Constants::EVENT_ENTITY_DAMAGEABLE_DESTRUCTION);
    EventDispatcherService<Ref<RuntimeQuestData>>::Subscribe(this, Constants::EVENT_SKIRMISH_QUEST_STARTED);
    gameServices->MessageBrokerService().Subscribe(this, &SkirmishSystem::OnTogglePause);
    timeElapsed = 0;
    won = false;
    finished = false;
    isPaused = false;
    flowDone = false;
    skirmishData = nullptr;
    playerEntity = nullptr;
    runtimeQuestData = nullptr;
    rescueAlliesCount = 0;
    rescueEnemiesCount = 0;
    battleEnemiesCount = 0;
}

// Mirrors the subscriptions in Initialize one for one; a subscription added there needs its
// counterpart here, or this system stays registered after it is torn down.
void SkirmishSystem::TearDown() {
    EventDispatcherService<std::string>::Unsubscribe(this);
    EventDispatcherService<Ref<GameEntity>>::Unsubscribe(this);
    EventDispatcherService<Ref<RuntimeQuestData>>::Unsubscribe(this);
    gameServices->MessageBrokerService().Unsubscribe(this, &SkirmishSystem::OnTogglePause);
}

// Starts a battle from the ids held in the player's data, so these must be set before the level
// loads. When no skirmish belongs to the id, skirmishData is null and Refresh judges nothing on
// that level. The quest is not reset here, as it arrives through an event of its own.
void SkirmishSystem::Receive(const std::string& /*eventId*/, const std::string& /*levelId*/) {
    const Ref<RuntimePlayerData> player = runtimePlayerDataService->GetRuntimePlayerData();
    skirmishData = dataProviderSystem->GetSkirmish(player->currentSkirmishLevelId);
    skirmishUniqueId = player->currentSkirmishUniqueId;
    playerEntity = sceneSystem->GetPlayerShip();
    finished = false;
    isPaused = false;
    won = false;
    flowDone = false;
    timeElapsed = 0;
    if (skirmishData) {
        tutorialService->Notify(skirmishData->tutorialDialogTriggerId);
    }
}

void SkirmishSystem::Receive(const std::string& /*eventId*/, const Ref<RuntimeQuestData>& quest) {
    runtimeQuestData = quest;
}

void SkirmishSystem::Receive(const std::string& /*eventId*/, const Ref<GameEntity>& entity) {
    if (finished) {
        return;
    }
    // The loss is declared before the sides are counted. CheckBattle looks at the enemies first,
    // so if the player's ship went down with 0 enemies left, Refresh alone would call it a win.
    if (entity && playerEntity && entity == playerEntity) {
        LoseSkirmish();
    }
    if (!finished) {
        Refresh();
    }
}

void SkirmishSystem::Execute() {
    if (finished) {
        return;
    }
    // The check comes before the clock moves, so the frame that ends the battle adds no time and
    // timeElapsed keeps the value it had when the result fell. While game time is stopped the
    // sides are still counted, but the clock stands.
    Refresh();
    if (!GameTimeSystem::TimeStopped() && !finished) {
        timeElapsed += Time::DeltaTime();
    }
}

void SkirmishSystem::Refresh() {
    if (!skirmishData) {
        return;
    }
    if (skirmishData->battleType == BattleType::Rescue) {
        CheckRescue();
    } else {
        CheckBattle();
    }
}

int SkirmishSystem::CountSide(bool enemies) const {
    const auto all = Contexts::sharedInstance().game.GetEntities(Fighters);
    return static_cast<int>(std::ranges::count_if(
        all, [&](const Ref<GameEntity>& entity) { return enemies ? entity->isEnemy() : entity->isAlly(); }));
}

// A missing ship, or one without stats, gives 0, which the checks below take as sunk.
float SkirmishSystem::PlayerHp() const {
    return playerEntity && playerEntity->hasZoneObjectStats() ? playerEntity->zoneObjectStats().Hp : 0;
}

// The win is tested first: 0 enemies and 0 Hp in the same check is a win, 3 enemies and 0 Hp a
// loss. An empty sea also counts as won, so the enemies must be in place by the first check.
void SkirmishSystem::CheckBattle() {
    battleEnemiesCount = CountSide(true);
    if (battleEnemiesCount == 0) {
        WinSkirmish();
    } else if (PlayerHp() <= 0) {
        LoseSkirmish();
    }
}

// Here a win needs a surviving ally too: 0 enemies with 1 ally wins, even at 0 Hp, while 0 enemies
// with 0 allies is lost. Losing the last ally loses the battle however healthy the player's ship
// is.
void SkirmishSystem::CheckRescue() {
    rescueAlliesCount = CountSide(false);
    rescueEnemiesCount = CountSide(true);
    if (rescueEnemiesCount == 0 && rescueAlliesCount >= 1) {
        WinSkirmish();
    } else if (PlayerHp() <= 0 || rescueAlliesCount == 0) {
        LoseSkirmish();
    }
}

void SkirmishSystem::WinSkirmish() {
    Finish(true);
}

void SkirmishSystem::LoseSkirmish() {
    Finish(false);
}

// Both flags are needed. finished stops further checks, but OnTogglePause runs the flow of a
// finished battle on resuming, and flowDone is what holds it back there.
void SkirmishSystem::Surrender() {
    finished = true;
    won = false;
    flowDone = true;
}

// A tribe can be set for a fort battle as well, where WinFlow hands it to the win screen, so
// tribeData alone does not make a tribe battle.
bool SkirmishSystem::IsTribeBattle() const {
    return tribeData && !isFort && !isStronghold;
}

void SkirmishSystem::Finish(bool hasWon) {
    if (finished) {
        return;
    }
    // Set before the tutorial is notified, so a call that leads back here from the trigger finds
    // the battle closed. The trigger in turn goes out before isPaused is read, so a pause that it
    // raises at once still holds back a tribe battle's result.
    finished = true;
    won = hasWon;
    if (skirmishData) {
        tutorialService->Notify(hasWon ? skirmishData->tutorialWinTriggerId : skirmishData->tutorialLoseTriggerId);
    }
    // A tribe battle holds its result only while the tutorial has paused it.
    if (IsTribeBattle() && isPaused) {
        return;
    }
    RunFlowOnce();
}

void SkirmishSystem::OnTogglePause(const ToggleSkirmishPauseModeTutorialEvent& message) {
    isPaused = message.IsPaused;
    // Resuming releases a result that Finish held back. If the battle is still running, or its
    // flow has already run, the toggle changes isPaused and nothing else.
    if (!isPaused && finished) {
        RunFlowOnce();
    }
}

void SkirmishSystem::RunFlowOnce() {
    if (flowDone) {
        return;
    }
    // Marked before the flow starts, because the flow opens screens and sends events whose
    // listeners could lead back here.
    flowDone = true;
    if (won) {
        WinFlow();
    } else {
        LoseFlow();
    }
}

// Looks in the player's current zone for the saved object with the unique id noted at level load.
// The result is null when the zone has no runtime data or holds no such object, so callers must
// test it.
Ref<RuntimeZoneObjectData> SkirmishSystem::BattleRecord() {
    const std::string zoneId = runtimePlayerDataService->GetRuntimePlayerData()->currentZoneLevelId;
    const Ref<RuntimeLevelData> zone = runtimeLevelDataService->GetRuntimeLevelData(*levelPersistentSystem, zoneId);
    if (!zone) {
        return nullptr;
    }
    const auto found = std::ranges::find_if(zone->runtimeZoneObjects,
                                            [&](const auto& record) { return record->uniqueId == skirmishUniqueId; });
    return found == zone->runtimeZoneObjects.end() ? nullptr : *found;
}

void SkirmishSystem::RemoveBattleRecord() {
    const std::string zoneId = runtimePlayerDataService->GetRuntimePlayerData()->currentZoneLevelId;
    zoneLevelObjectsLoaderSystem->RemoveZoneObject(
        zoneId, [&](const Ref<RuntimeZoneObjectData>& record) { return record->uniqueId == skirmishUniqueId; });
}

// The order of the branches decides: chapter, fort, stronghold, tribe, and the plain skirmish
// last. A fort battle with a tribe set therefore ends in the fort branch and leaves the player's
// activeTribes as it was. DefeatSkirmish is reported for each kind of win, WinSkirmish for the
// plain one alone.
void SkirmishSystem::WinFlow() {
    const std::string skirmishId = skirmishData ? skirmishData->id : std::string();
    TaskEvents::Dispatch(TaskType::DefeatSkirmish, skirmishId);
    // A chapter skirmish opens no result panel here and leaves the zone record alone. The quest is
    // changed before the event goes out, so a listener that reads the quest itself sees the same
    // state as the event data.
    if (skirmishData && skirmishData->skirmishType == SkirmishType::Chapter) {
        if (runtimeQuestData) {
            runtimeQuestData->skirmishDefeated = true;
            EventDispatcherService<QuestUpdatedEventData>::Dispatch(Constants::EVENT_QUEST_UPDATED,
                                                                    {.questId = runtimeQuestData->questId,
                                                                     .completed = runtimeQuestData->completed,
                                                                     .skirmishDefeated = true,
                                                                     .rewarded = runtimeQuestData->rewarded});
        }
        return;
    }
    if (isFort) {
        tutorialService->Notify(FortArenaEndedTrigger);
        isFort = false;
        if (const auto screen =
                guiService->OpenPanelView<SkirmishWinViewPresenter>(Constants::PANEL_SKIRMISH_WIN_PANEL)) {
            screen->SetupFort(skirmishData, tribeData);
        }
        tribeData = nullptr;
        TaskEvents::Dispatch(TaskType::WinFort, skirmishId);
        return;
    }
    if (isStronghold) {
        isStronghold = false;
        // This task is keyed by the id of the zone object, not of the skirmish, so it is skipped
        // when no record is found. The record itself stays in the zone.
        if (const Ref<RuntimeZoneObjectData> record = BattleRecord()) {
            TaskEvents::Dispatch(TaskType::DefeatStronghold, record->id);
        }
        if (const auto screen =
                guiService->OpenPanelView<SkirmishWinViewPresenter>(Constants::PANEL_SKIRMISH_WIN_PANEL)) {
            screen->SetupStronghold(skirmishData);
        }
        return;
    }
    if (tribeData) {
        // Fetched before RemoveBattleRecord, because the island to take off the targeted list is
        // looked up through the record's destination. Without a record the tribe still leaves
        // activeTribes, but the targeted islands stay unchanged.
        const Ref<RuntimeZoneObjectData> record = BattleRecord();
        if (const auto screen =
                guiService->OpenPanelView<SkirmishWinViewPresenter>(Constants::PANEL_SKIRMISH_WIN_PANEL)) {
            screen->SetupInvasion(skirmishData, tribeData);
        }
        const Ref<RuntimePlayerData> player = runtimePlayerDataService->GetRuntimePlayerData();
        std::erase(player->activeTribes, tribeData->id);
        if (record) {
            const Ref<LevelDetailsData> island =
                dataProviderSystem->GetLevelDetailsFromZoneObjectId(record->tribeDestinationIslandZoneId);
            if (island) {
                std::erase(player->tribesTargetedIslands, island->id);
            }
            RemoveBattleRecord();
        }
        tribeData = nullptr;
        return;
    }
    RemoveBattleRecord();
    if (const auto screen = guiService->OpenPanelView<SkirmishWinViewPresenter>(Constants::PANEL_SKIRMISH_WIN_PANEL)) {
        screen->SetupSkirmish(skirmishData);
    }
    TaskEvents::Dispatch(TaskType::WinSkirmish, skirmishId);
}

void SkirmishSystem::LoseFlow() {
    const std::string skirmishId = skirmishData ? skirmishData->id : std::string();
    // Taken while the flags and the tribe are still set, since they are cleared at the end and the
    // lose screen needs the answer. It also guarantees that tribeData is not null where its id is
    // read for the analytics. A loss does not remove the battle's saved record.
    const bool tribeBattle = IsTribeBattle();
    if (isFort) {
        tutorialService->Notify(FortArenaEndedTrigger);
    }
    if (isStronghold) {
        AnalyticTracker::SendStrongholdEvent(Defeat);
    } else if (isFort) {
        AnalyticTracker::SendFortArenaEvent(Defeat, skirmishId);
    } else if (tribeBattle) {
        AnalyticTracker::TrackTribesBattle(Defeat, skirmishId, tribeData->id);
    } else {
        AnalyticTracker::TrackSkirmish(Defeat, skirmishId);
    }
    if (const auto screen =
            guiService->OpenPanelView<SkirmishLoseViewPresenter>(Constants::PANEL_SKIRMISH_LOSE_PANEL)) {
        screen->Setup(skirmishData, tribeBattle);
    }
    // Cleared last, so that the next battle counts as a plain skirmish unless its kind is set
    // again.
    isFort = false;
    isStronghold = false;
    tribeData = nullptr;
}

// Gives one state for each loot item, so a challenge with two items yields two entries with the
// same duration. The list is empty when no stronghold battle is current, and challenges without a
// loot table are left out.
std::vector<ChallengeRewardState> SkirmishSystem::GetChallengeRewardState() {
    std::vector<ChallengeRewardState> states;
    const std::string battleId = runtimePlayerDataService->GetRuntimePlayerData()->currentStrongholdBattleId;
    if (battleId.empty()) {
        return states;
    }
    const Ref<StrongholdBattleData> battle = dataProviderSystem->GetStrongholdBattleData(battleId);
    if (!battle) {
        return states;
    }
    for (const std::string& challengeId : battle->challengeIds) {
        const Ref<ChallengeData> challenge = dataProviderSystem->GetChallengeData(challengeId);
        const bool hasLoot = challenge && !challenge->lootId.empty();
        const Ref<LootData> table = hasLoot ? dataProviderSystem->GetLootData(challenge->lootId) : nullptr;
        if (!table) {
            continue;
        }
        for (Loot item : rewardService->BuildLootFromData(table, 1)) {
            item.isBonus = true;
            // Unlocked tells whether the clock is still within the limit, not whether the battle
            // is won. With a duration of 120, a time of 90 or exactly 120 gives true, 121 gives
            // false, and so does 0, before the clock has started.
            states.push_back({.Reward = item,
                              .Unlocked = 0 < timeElapsed && timeElapsed <= static_cast<float>(challenge->duration),
                              .Duration = challenge->duration});
        }
    }
    return states;
}

}  // namespace brinehold
