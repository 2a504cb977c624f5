/*
 * Carries one invasion battle from the load of its first wave to the submitted score.
 * InitialiseNewBattle resets the counters, loads the wave and subscribes to the events; from then
 * on damage events raise the score, and wave events load the next wave or end the battle. A win, a
 * surrender and the battle-complete event all end in CompleteBattle, which isRunning lets do its
 * work once per battle. The delayed steps hang on pendingCalls, so ending a battle or starting
 * another drops them.
 */
#include "online/fleet/FleetInvasionBattleService.h"

#include <cmath>
#include <exception>
#include <utility>
#include <vector>

#include "analytics/AnalyticTracker.h"
#include "analytics/errors/ErrorReporting.h"
#include "app/base/constants/AnalyticNames.h"
#include "app/base/constants/EventIds.h"
#include "app/base/constants/TemplateIds.h"
#include "app/base/events/EventDispatcherService.h"
#include "commands/utilities/GameUtils.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/battles/FleetInvasionBattleData.h"
#include "data/records/battles/FleetInvasionData.h"
#include "data/records/battles/SkirmishData.h"
#include "data/records/config/GameConfig.h"
#include "data/records/save/RuntimePlayerData.h"
#include "data/records/save/RuntimeShipData.h"
#include "data/records/sea/ZoneObjectData.h"
#include "data/records/sea/ZoneObjectStatsData.h"
#include "data/runtime/RuntimePlayerDataService.h"
#include "data/runtime/RuntimeShipDataService.h"
#include "island/loading/LevelLoaderSystem.h"
#include "online/fleet/FleetData.h"
#include "online/fleet/FleetService.h"
#include "online/pvp/PvpService.h"
#include "online_ui/fleet/FleetInvasionResultsViewPresenter.h"
#include "platform/core/Numbers.h"
#include "sea/battles/CargoAdrift.h"
#include "sea/battles/FleetInvasionBattleSystem.h"
#include "server/tasks/CancellationTokenService.h"
#include "ui/gui/GUIService.h"
#include "ui/panel_ids/fleet_invasion_results.h"
#include "ui/panel_ids/loading_cloud.h"

namespace brinehold {

// The lookups of the battle and its first wave throw when the tables lack them. They come before
// the level load and the subscriptions, so a battle that cannot start leaves no new listener
// behind. An empty wave list fails too, at the lookup of wave 0.
void FleetInvasionBattleService::InitialiseNewBattle(Ref<FleetData> fleetData) {
    pendingCalls.Renew();
    totalDamageReceived = 0;
    totalDamageDone = 0;
    TimeRemainingAtEndOfWave = 0;
    wavesCompleted = 0;
    totalScore = 0;
    cachedFleetData = fleetData;
    cargoAdrift.clear();

    const Ref<FleetInvasionBattleData> battle = BattleData();
    currentWaveIndex = 0;
    totalWaveCount = static_cast<int>(battle->skirmishList.size());

    const Ref<SkirmishData> firstWave = WaveSkirmish(0);
    runtimePlayerDataService->GetRuntimePlayerData()->currentSkirmishLevelId = firstWave->id;
    levelLoaderSystem->LoadLevelWithLoadingScreen(firstWave->levelDetailsId, /*unloadCurrentLevel=*/true);

    const Ref<RuntimeShipData> ship = runtimeShipDataService->GetRuntimeShipData();
    // Remembered here and put back in CompleteBattle, so damage taken in the invasion does not
    // stay on the ship.
    ship->PreviousHp = ship->CurrentHp;

    EventDispatcherService<>::Subscribe(this, Constants::EVENT_ON_FLEET_INVASION_WAVE_COMPLETE);
    EventDispatcherService<>::Subscribe(this, Constants::EVENT_ON_FLEET_INVASION_BATTLE_COMPLETE);
    EventDispatcherService<HpChangedEvent>::Subscribe(this, Constants::EVENT_ENTITY_HP_CHANGED);
    isRunning = true;

    AnalyticTracker::InvasionEvent(Constants::ANALYTIC_FLEETS_ENTER, "");
    const float introDelay = dataProviderSystem->GetGameConfig()->fleetInvasionIntroAnimationDelay;
    // Tied to pendingCalls, so a surrender during the intro also drops the start of the referee.
    GameUtils::DelayedCall(pendingCalls, introDelay, [this] { fleetInvasionBattleSystem->StartBattle(); });
}

// A surrender still submits the points won so far, since it ends through CompleteBattle. The check
// comes first to keep a surrender from being tracked for a battle already over.
void FleetInvasionBattleService::SurrenderFleetInvasion() {
    if (!isRunning) {
        return;
    }
    AnalyticTracker::InvasionEvent(Constants::ANALYTIC_FLEETS_SURRENDER, "");
    CompleteBattle();
}

void FleetInvasionBattleService::Receive(const std::string& eventId) {
    if (!isRunning) {
        return;
    }
    if (eventId == Constants::EVENT_ON_FLEET_INVASION_WAVE_COMPLETE) {
        OnWaveComplete();
    } else if (eventId == Constants::EVENT_ON_FLEET_INVASION_BATTLE_COMPLETE) {
        OnBattleComplete();
    }
}

void FleetInvasionBattleService::Receive(const std::string& eventId, const HpChangedEvent& change) {
    if (!isRunning || eventId != Constants::EVENT_ENTITY_HP_CHANGED) {
        return;
    }
    if (change.isPlayer) {
        totalDamageReceived += change.hpChangeAmount;
        return;
    }
    totalDamageDone += change.hpChangeAmount;
    // Each hit is rounded by itself, so the score can differ from totalDamageDone: two hits of
    // 10.4 add 20 to the score and 20.8 to the damage.
    totalScore += Numbers::RoundToInt(change.hpChangeAmount);
}

void FleetInvasionBattleService::OnWaveComplete() {
    // currentWaveIndex still names the wave just cleared, because it moves on only in the delayed
    // call of LoadNextWave.
    totalScore += GetBonusForSkirmish(GetTotalHpForSkirmish(*WaveSkirmish(currentWaveIndex)), *cachedFleetData);
    TimeRemainingAtEndOfWave = fleetInvasionBattleSystem->timeLeft;
    ++wavesCompleted;
    // With three waves, clearing index 1 gives 2 < 3 and loads the last one; clearing index 2
    // gives 3 < 3, which is false, and the battle is won.
    if (currentWaveIndex + 1 < totalWaveCount) {
        LoadNextWave();
        return;
    }
    AnalyticTracker::InvasionEvent(Constants::ANALYTIC_FLEETS_WIN, "");
    CompleteBattle();
}

void FleetInvasionBattleService::LoadNextWave() {
    const Ref<GameConfig> config = dataProviderSystem->GetGameConfig();
    // The referee waits for the next wave to be on the map. Started on the cleared map (the start's delay is the
    // shorter), it found no foe left and counted the wave cleared again: a wave was skipped with a second bonus, and
    // the load that came after stopped the referee for good, freezing the last wave.
    GameUtils::DelayedCall(pendingCalls, config->fleetInvasionWaveAnimationDelay, [this, config] {
        ++currentWaveIndex;
        const Ref<SkirmishData> wave = WaveSkirmish(currentWaveIndex);
        // Taken before the unload, which saves nothing: cargo still floating in the old waters
        // would be gone after it.
        const std::vector<Loot> left = TakeCargoAdrift();
        cargoAdrift.insert(cargoAdrift.end(), left.begin(), left.end());
        levelLoaderSystem->UnloadAndSaveLevel(/*save=*/false);
        runtimePlayerDataService->GetRuntimePlayerData()->currentSkirmishLevelId = wave->id;
        levelLoaderSystem->LoadLevel(wave->levelDetailsId);
        GameUtils::DelayedCall(pendingCalls, config->fleetInvasionStartWaveDelay,
                               [this] { fleetInvasionBattleSystem->StartBattle(); });
    });
}

void FleetInvasionBattleService::CompleteBattle() {
    if (!isRunning) {
        return;
    }
    isRunning = false;
    // A surrender between waves must not load the next one afterwards.
    pendingCalls.Renew();
    EventDispatcherService<>::Unsubscribe(this);
    EventDispatcherService<HpChangedEvent>::Unsubscribe(this);

    const Ref<FleetData> fleet = cachedFleetData;
    // The player's score as known when the battle began, or 0 without an entry, for the results to
    // compare with.
    int previousScore = 0;
    if (fleet->invasionData) {
        previousScore = fleet->invasionData->invasionScores.GetOr(pvpService->GetUserIdFromSession(), 0);
    }
    // Copied because the answer comes later, when a new battle may have reset totalScore.
    const int score = totalScore;
    const std::string invasionId = fleet->invasionData ? fleet->invasionData->invasionId : std::string();
    fleetService->SubmitScore(fleet->fleetId, invasionId, score)
        .ContinueWith(this, [this, score, previousScore](const Task<Ref<FleetData>>& submission) {
            try {
                // Result() throws what the submission threw, which leads to the disconnect panel
                // instead of the results. The fleet can be null after a canceled or timed out
                // call, and then the one from the start of the battle is shown.
                const Ref<FleetData> returned = submission.Result();
                ShowResults(score, returned ? returned : cachedFleetData, previousScore);
            } catch (const std::exception& error) {
                guiService->ClosePanelView(Constants::PANEL_ID_LOADING_CLOUD, true);
                ErrorReporting::RecordException("[Fleets] Submit Score Sequence Exception",
                                                "Exception: " + std::string(error.what()));
                guiService->OpenDisconnectPanelView();
            }
        });

    const Ref<RuntimeShipData> ship = runtimeShipDataService->GetRuntimeShipData();
    ship->CurrentHp = ship->PreviousHp;
    SendCargoHome();
}

void FleetInvasionBattleService::SendCargoHome() {
    const std::vector<Loot> left = TakeCargoAdrift();
    cargoAdrift.insert(cargoAdrift.end(), left.begin(), left.end());
    // The exchange leaves the list empty, so a second call mails only what was taken since the
    // first.
    MailCargoHome(std::exchange(cargoAdrift, {}), Constants::MAIL_TEMPLATE_ID_NO_ROOM);
}

void FleetInvasionBattleService::ShowResults(int score, Ref<FleetData> fleet, int previousScore) {
    guiService->ClosePanelView(Constants::PANEL_ID_LOADING_CLOUD, true);
    const Handle<FleetInvasionResultsViewPresenter> results =
        guiService->OpenPanelView<FleetInvasionResultsViewPresenter>(Constants::PANEL_ID_FLEET_INVASION_RESULTS);
    if (results) {
        results->Setup(score, fleet, previousScore);
    }
}

// Makes the same lookups that throw in BattleData and WaveSkirmish, but answers false instead. One
// missing skirmish is enough, because the battle would break off at that wave.
bool FleetInvasionBattleService::HasWaves(const FleetData& fleet) const {
    if (!fleet.invasionData) {
        return false;
    }
    const Ref<FleetInvasionBattleData> battle =
        dataProviderSystem->GetFleetInvasionBattleData(fleet.invasionData->invasionType);
    if (!battle || battle->skirmishList.empty()) {
        return false;
    }
    for (const std::string& id : battle->skirmishList) {
        if (!dataProviderSystem->GetSkirmish(id)) {
            return false;
        }
    }
    return true;
}

// May be asked before any battle: without a cached fleet the answer is false. With three waves it
// is true at index 2.
bool FleetInvasionBattleService::IsLastWave() const {
    const Ref<FleetInvasionBattleData> battle = cachedFleetData ? BattleData() : nullptr;
    return battle && static_cast<int>(battle->skirmishList.size()) == currentWaveIndex + 1;
}

Ref<FleetInvasionBattleData> FleetInvasionBattleService::BattleData() const {
    const Ref<FleetInvasionBattleData> battle =
        dataProviderSystem->GetFleetInvasionBattleData(cachedFleetData->invasionData->invasionType);
    if (!battle) {
        throw InvalidOperationError("The tables hold no waves for this invasion.");
    }
    return battle;
}

Ref<SkirmishData> FleetInvasionBattleService::WaveSkirmish(int index) const {
    const std::string& id = BattleData()->skirmishList.at(index);
    const Ref<SkirmishData> skirmish = dataProviderSystem->GetSkirmish(id);
    if (!skirmish) {
        throw InvalidOperationError("There is no skirmish \"" + id + "\" for an invasion's wave.");
    }
    return skirmish;
}

// A group of at most 4 whose single object has 50 hit points, with a multiplier of 1.5, counts 50
// * 4 * 1.5 = 300. Objects or stats missing from the tables add nothing.
float FleetInvasionBattleService::GetTotalHpForSkirmish(const SkirmishData& skirmish) {
    float total = 0;
    for (const std::string& objectId : skirmish.zoneObjects) {
        const Ref<ZoneObjectData> object = dataProviderSystem->GetZoneObjectData(objectId);
        if (!object) {
            continue;
        }
        int count = 1;
        std::string statsId = object->statsId;
        if (statsId.empty()) {
            // A group: as many as it may hold, each like its single object.
            count = object->groupMaxSize;
            const Ref<ZoneObjectData> single = dataProviderSystem->GetZoneObjectData(object->singleGroupObjectId);
            statsId = single ? single->statsId : std::string();
        }
        const Ref<ZoneObjectStatsData> stats = dataProviderSystem->GetZoneObjectStatsData(statsId);
        if (stats) {
            total += stats->hp * static_cast<float>(count) * skirmish.hpDifficultyMultiplier;
        }
    }
    return total;
}

// With 1001 hit points, a tier multiplier of 1.5 and a wave bonus of 0.25 the product is 375.375,
// rounded up to 376. A fleet without an invasion is looked up as level 0, and a level with no tier
// gives no bonus.
int FleetInvasionBattleService::GetBonusForSkirmish(float hp, const FleetData& fleet) {
    const Ref<FleetInvasionData> tier =
        dataProviderSystem->GetFleetInvasionData(fleet.invasionData ? fleet.invasionData->fleetLevel : 0);
    const float multiplier = tier ? tier->hpDifficultyMultiplier : 0;
    const float bonus = multiplier * hp * dataProviderSystem->GetGameConfig()->fleetInvasionWaveBonus;
    return Numbers::CeilToInt(bonus);
}

// Adds up hit points and bonus for each wave, the same two parts that make up a player's score.
// Two waves of 1000 with a bonus of 375 each give 2750.
float FleetInvasionBattleService::GetTotalHpForInvasion(const FleetInvasionBattleData& battle, const FleetData& fleet) {
    float total = 0;
    for (const std::string& skirmishId : battle.skirmishList) {
        const Ref<SkirmishData> skirmish = dataProviderSystem->GetSkirmish(skirmishId);
        if (!skirmish) {
            continue;
        }
        const float hp = GetTotalHpForSkirmish(*skirmish);
        total += hp + static_cast<float>(GetBonusForSkirmish(hp, fleet));
    }
    return total;
}

// Counts a fleet of the largest size, whatever its present number of members. With 2750 for one
// player and 10 places the result is 27500, the full mark that RecordInvasionReward measures the
// fleet's score against.
float FleetInvasionBattleService::GetTotalPossibleHpForFleet(const FleetInvasionBattleData& battle,
                                                             const FleetData& fleet) {
    return GetTotalHpForInvasion(battle, fleet) *
           static_cast<float>(dataProviderSystem->GetGameConfig()->fleetMaxMemberSize);
}

}  // namespace brinehold
