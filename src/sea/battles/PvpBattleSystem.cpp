/*
 * Carries a PvP match from level load to result panel through the states `Active`, `Ending` and
 * `Ended`. A sunk ship, a surrender or an empty clock moves it to `Ending` and reports the winner
 * to the match service. `Execute` then waits for the match-ended event, which starts
 * `RunEndOfMatch`; if that takes too long, the timeout path closes the battle without a result
 * panel. `playerWon` is set when the battle is decided and picks the refund, the refill and the
 * panel later on. The time left and the opponent's hit points are mirrored into the player's save
 * along the way.
 */
#include "sea/battles/PvpBattleSystem.h"

#include <algorithm>

#include "analytics/AnalyticTracker.h"
#include "analytics/errors/ErrorReporting.h"
#include "app/base/constants/EventIds.h"
#include "app/base/events/EventDispatcherService.h"
#include "app/base/time/GameTimeSystem.h"
#include "app/base/utils/Utils.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/battles/PvpLeagueData.h"
#include "data/records/battles/SkirmishData.h"
#include "data/records/config/GameConfig.h"
#include "data/records/save/RuntimeCurrencyData.h"
#include "data/records/save/RuntimeLevelData.h"
#include "data/records/save/RuntimePlayerData.h"
#include "data/records/save/RuntimeProfileData.h"
#include "data/records/save/RuntimeProgressionData.h"
#include "data/records/save/RuntimeZoneObjectData.h"
#include "data/runtime/RuntimeCurrencyDataService.h"
#include "data/runtime/RuntimePlayerDataService.h"
#include "data/runtime/RuntimeProgressionDataService.h"
#include "entities/Contexts.h"
#include "entities/components/AllComponents.h"
#include "island/persistence/RuntimeLevelDataService.h"
#include "online/pvp/PvpBattleService.h"
#include "online/pvp/PvpService.h"
#include "online_ui/pvp/PvpLoseViewPresenter.h"
#include "online_ui/pvp/PvpRewardHelper.h"
#include "online_ui/pvp/PvpWinViewPresenter.h"
#include "online_ui/reconnect/ReconnectPanelViewPresenter.h"
#include "platform/core/Format.h"
#include "platform/core/Numbers.h"
#include "progression/tutorial/TutorialService.h"
#include "sea/combat/HpChangedEvent.h"
#include "sea/loading/ZoneLevelObjectsLoaderSystem.h"
#include "ui/gui/GUIService.h"
#include "ui/panel_ids/loading_cloud.h"
#include "ui/panel_ids/pvp_lose_panel.h"
#include "ui/panel_ids/pvp_win_panel.h"
#include "ui/panel_ids/reconnect_panel.h"

namespace brinehold {
namespace {

constexpr char PvpSpawnPointId[] = "pvp_spawn_point";

/// The opponent's ship: an enemy or a boss that is nobody's ally and not the player's.
bool IsOpponentShip(const GameEntity& entity) {
    return entity.hasZoneObjectStats() && (entity.isEnemy() || entity.isBoss()) && !entity.isAlly() &&
           !entity.isPlayer();
}

}  // namespace

void PvpBattleSystem::Initialize() {
    EventDispatcherService<std::string>::Subscribe(this, Constants::EVENT_LOAD_LEVEL);
    EventDispatcherService<Ref<GameEntity>>::Subscribe(this, Constants::EVENT_ENTITY_DAMAGEABLE_DESTRUCTION);
    EventDispatcherService<HpChangedEvent>::Subscribe(this, Constants::EVENT_ENTITY_HP_CHANGED);
    EventDispatcherService<>::Subscribe(this, Constants::EVENT_PVP_MATCH_ENDED);
    skirmishData = nullptr;
    playerWon = false;
    battleState = BattleState::Starting;
    // Cleared together with `resultShown`, so that an earlier battle's wait or result does not
    // carry over into this one.
    endingTimeout = 0;
    resultShown = false;
}

void PvpBattleSystem::TearDown() {
    EventDispatcherService<std::string>::Unsubscribe(this);
    EventDispatcherService<Ref<GameEntity>>::Unsubscribe(this);
    EventDispatcherService<HpChangedEvent>::Unsubscribe(this);
    EventDispatcherService<>::Unsubscribe(this);
    runtimePlayerDataService->GetRuntimePlayerData()->SetDefaultPvpValues();
}

std::string PvpBattleSystem::GetCurrentMatchId() const {
    return pvpBattleService->GetCurrentMatchId();
}

// The start.

void PvpBattleSystem::Receive(const std::string& eventId, const std::string& /*levelId*/) {
    if (eventId == Constants::EVENT_LOAD_LEVEL) {
        StartBattle();
    }
}

void PvpBattleSystem::StartBattle() {
    battleState = BattleState::Active;
    const Ref<RuntimePlayerData> player = runtimePlayerDataService->GetRuntimePlayerData();
    skirmishData = dataProviderSystem->GetSkirmish(player->currentSkirmishLevelId);
    opponentData = pvpService->currentOpponentProfileData;
    const auto ships = Contexts::sharedInstance().game.GetEntities(GameMatcher::AllOf(GameMatcher::ZoneObjectStats));
    // A positive saved time marks an interrupted battle: with 42 seconds saved, the clock starts
    // at 42 and the opponent gets its saved hit points back. At 0 or below, the battle starts
    // afresh with the configured duration.
    if (player->pvpBattleTimeRemaining > 0) {
        timeLeft = player->pvpBattleTimeRemaining;
        for (const Ref<GameEntity>& ship : ships) {
            if (!IsOpponentShip(*ship)) {
                continue;
            }
            ship->zoneObjectStats().Hp = player->pvpOpponentHealthRemaining;
            // The health bar and life steal read the opponent's own figure, so it must not stay full.
            if (ship->hasOpponent()) {
                ship->opponent().currentHp = player->pvpOpponentHealthRemaining;
            }
        }
    } else {
        timeLeft = dataProviderSystem->GetGameConfig()->pvpBattleDuration;
        for (const Ref<GameEntity>& ship : ships) {
            if (IsOpponentShip(*ship)) {
                // The starting hit points are saved at once. `Execute` saves the time from its
                // first frame, so a battle interrupted before the first hit would otherwise resume
                // with a figure that does not belong to it.
                player->pvpOpponentHealthRemaining = ship->zoneObjectStats().Hp;
            }
        }
    }
    if (skirmishData) {
        tutorialService->Notify(skirmishData->tutorialDialogTriggerId);
    }
}

// The battle.

void PvpBattleSystem::Execute() {
    const BattleState state = battleState;
    if (state == BattleState::Ended) {
        return;
    }
    // Unscaled time keeps the match clock and the wait for the server running even when game time
    // is slowed or stopped.
    const float frameTime = GameTimeSystem::unscaledDeltaTime();
    if (state == BattleState::Ending) {
        endingTimeout += frameTime;
        // With a limit of 10, the timeout comes on the first frame where the sum exceeds 10
        // seconds. `Ended` then makes later frames return early, so it runs once.
        if (endingTimeout > static_cast<float>(dataProviderSystem->GetGameConfig()->pvpEndOfMatchTimeout)) {
            OnAcknowledgementTimeout();
        }
    }
    timeLeft -= frameTime;
    runtimePlayerDataService->GetRuntimePlayerData()->pvpBattleTimeRemaining = timeLeft;
    // Tests the live `battleState` and not the copy taken above, which may be out of date after
    // the timeout. The clock keeps falling during `Ending`, and the `Active` test stops that from
    // causing a second loss.
    if (battleState == BattleState::Active && timeLeft < 0) {
        LosePvp();
        AnalyticTracker::TrackPvpBattleEnd("defeat", GetCurrentMatchId());
    }
}

void PvpBattleSystem::Receive(const std::string& eventId, const Ref<GameEntity>& entity) {
    // If both ships go down, the first event decides: it moves the state to `Ending` and the
    // second is ignored here.
    if (eventId != Constants::EVENT_ENTITY_DAMAGEABLE_DESTRUCTION || battleState != BattleState::Active || !entity) {
        return;
    }
    if (entity->isPlayer()) {
        LosePvp();
        // `LosePvp` does not report the defeat itself, so both of its callers in this class do. A
        // win is reported in `ShowWin`.
        AnalyticTracker::TrackPvpBattleEnd("defeat", GetCurrentMatchId());
    } else if (entity->hasOpponent()) {
        WinPvp();
    }
}

void PvpBattleSystem::Receive(const std::string& eventId, const HpChangedEvent& change) {
    if (eventId != Constants::EVENT_ENTITY_HP_CHANGED) {
        return;
    }
    // Only the opponent's hit points are kept for a resumed battle, but changes on both sides go
    // to the match service, rounded to whole numbers.
    if (!change.isPlayer) {
        runtimePlayerDataService->GetRuntimePlayerData()->pvpOpponentHealthRemaining = change.newHpTotal;
    }
    pvpBattleService->SendDamage(change.isPlayer, Numbers::RoundToInt(change.hpChangeAmount),
                                 Numbers::RoundToInt(change.newHpTotal));
}

// A surrender that comes after the battle was decided must not overturn the result.
void PvpBattleSystem::LosePvp() {
    if (battleState != BattleState::Active) {
        return;
    }
    playerWon = false;
    battleState = BattleState::Ending;
    // The id passed is the winner's: the opponent's here, the player's own in `WinPvp`. Without an
    // opponent profile it is empty.
    pvpBattleService->TerminateMatch(opponentData ? opponentData->id : "");
}

void PvpBattleSystem::WinPvp() {
    playerWon = true;
    // Set before the match is terminated, so that an end event raised during that call would not
    // have its `Ended` overwritten with `Ending`. This method does not test the state; its caller
    // has already made sure that the battle is `Active`.
    battleState = BattleState::Ending;
    pvpBattleService->TerminateMatch(pvpService->GetUserIdFromSession());
}

void PvpBattleSystem::OnAcknowledgementTimeout() {
    // Only a winner gets the battle tokens back, since the win goes without its result panel and
    // reward step on this path.
    if (playerWon) {
        RefundTokens();
    }
    pvpBattleService->UnsubscribeAll();
    guiService->OpenDisconnectPanelView();
    ErrorReporting::RecordException("Battle Server Timeout",
                                    Format("Client did not receive a server ACK for the end of battle. Player Won: {0}",
                                           playerWon ? "True" : "False"));
    battleState = BattleState::Ended;
}

void PvpBattleSystem::RefundTokens() {
    const Ref<GameConfig> config = dataProviderSystem->GetGameConfig();
    runtimeCurrencyDataService->GainBattleTokens(config->pvpBattleTokensCost, true);
    AnalyticTracker::TrackGainBattleToken("refund", config->pvpBattleTokensCost, "battle_timeout");
    const Ref<RuntimeCurrencyData> currency = runtimeCurrencyDataService->GetRuntimeCurrencyData();
    // Read after the gain, so the refund is included: with a maximum of 5 and a cost of 1, going
    // from 4 to 5 fills the stock and clears the recharge timer, while going from 2 to 3 leaves it
    // running.
    if (currency->battleTokensCurrency >= config->pvpMaxBattleTokens) {
        currency->battleTokensRechargeTimeLeft = 0;
    }
}

// The end.

void PvpBattleSystem::Receive(const std::string& eventId) {
    if (eventId != Constants::EVENT_PVP_MATCH_ENDED) {
        return;
    }
    // Ends the wait in `Execute`, so the timeout cannot strike while the steps below are still
    // reading from the server.
    battleState = BattleState::Ended;
    RunEndOfMatch();
}

// A failed read of the profile stops here: the reconnect panel's retry runs the whole sequence again.
Task<> PvpBattleSystem::RunEndOfMatch() {
    guiService->OpenPanelView(Constants::PANEL_ID_LOADING_CLOUD, false);
    // The callback sets this by reference, which works because the coroutine's frame stays alive
    // while it is suspended. It is how the code after the await tells success from failure.
    bool profileRead = false;
    const auto onProfileFailed = [this] {
        guiService->ClosePanelView(Constants::PANEL_ID_LOADING_CLOUD, true);
        if (const auto panel =
                guiService->OpenPanelView<ReconnectPanelViewPresenter>(Constants::PANEL_ID_RECONNECT_PANEL)) {
            panel->Setup(3, [this] { RunEndOfMatch(); });
        }
    };
    co_await pvpService->GetLocalProfile([&profileRead](const Ref<RuntimeProfileData>&) { profileRead = true; },
                                         onProfileFailed);
    if (!profileRead) {
        co_return;
    }
    const Ref<GameConfig> config = dataProviderSystem->GetGameConfig();
    const int minimum = Utils::FindValueInKeyRange(
        config->pvpOpponentsPerPirateLevel, runtimeProgressionDataService->GetRuntimeProgressionData()->pirateLevel, 0);
    // The opponent list is refilled only after a win, and only if the player's level asks for at
    // least one opponent.
    if (playerWon && minimum > 0) {
        guiService->OpenPanelView(Constants::PANEL_ID_LOADING_CLOUD, false);
        co_await pvpService->PopulateMatchmakingOpponents(
            minimum, [this](const auto&) { guiService->ClosePanelView(Constants::PANEL_ID_LOADING_CLOUD, true); },
            [this] {
                guiService->ClosePanelView(Constants::PANEL_ID_LOADING_CLOUD, true);
                // When the refill fails, the old list stays in use, so the beaten opponent is
                // taken off it by hand.
                pvpService->RemoveMatchmakingOpponent(opponentData);
            },
            false, -1.0F);
    }
    // Runs after a win and a loss alike. Both callbacks are empty, so nothing here depends on what
    // the read brings back.
    co_await pvpService->GetBattleLogs(runtimePlayerDataService->GetRuntimePlayerData()->pvpBattleLogsCacheableCursor,
                                       {}, {});
    // The exchange returns the old value: the first run finds false and goes on, a later one finds
    // true and stops. It stands after the last await, so nothing can suspend between this test and
    // the result, and overlapping retries cannot pay out twice.
    if (std::exchange(resultShown, true)) {
        co_return;
    }
    if (playerWon) {
        ShowWin();
    } else {
        ShowLose();
    }
}

void PvpBattleSystem::ShowWin() {
    const Ref<RuntimePlayerData> player = runtimePlayerDataService->GetRuntimePlayerData();
    const Ref<GameConfig> config = dataProviderSystem->GetGameConfig();
    const std::string opponentId = opponentData ? opponentData->id : "";
    // Copied by value, so the steps after the reset of the player's PvP values still work on the
    // same zone.
    const std::string zoneId = player->currentZoneLevelId;
    if (const Ref<RuntimeLevelData> zone = runtimeLevelDataService->GetRuntimeLevelData(zoneId)) {
        for (const Ref<RuntimeZoneObjectData>& record : zone->runtimeZoneObjects) {
            // Frees the spawn point held by the beaten opponent. The zone is saved only when a
            // match is found, and the search ends there.
            if (record->id == PvpSpawnPointId && record->pvpSpawnPointOpponentId == opponentId) {
                record->pvpSpawnPointOpponentId.clear();
                runtimeLevelDataService->SaveRuntimeLevelData(zoneId, zone);
                break;
            }
        }
    }
    // With a maximum of 5, the win after 4 gives 5: the reward is mailed and the stored count
    // returns to 0. The local `wins` stays 5, so the panel can still show a full row.
    const int wins = std::min(player->pvpWinsCount + 1, config->pvpRewardMaxTicks);
    player->pvpWinsCount = wins;
    Ref<PvpLeagueData> league = dataProviderSystem->GetLeagueDataForTrophyCount(player->pvpTrophieCount);
    // A trophy count that matches no league falls back to the lowest one, so that the reward and
    // the panel have a league to work with.
    if (!league) {
        league = dataProviderSystem->GetLeagueDataForLowestTrophyCount();
    }
    if (wins == config->pvpRewardMaxTicks) {
        pvpRewardHelper->SendRewardToMailbox(league);
        player->pvpWinsCount = 0;
    }
    AnalyticTracker::TrackPvpBattleEnd("win", GetCurrentMatchId());
    if (skirmishData) {
        tutorialService->Notify(skirmishData->tutorialWinTriggerId);
    }
    player->SetDefaultPvpValues();
    zoneLevelObjectsLoaderSystem->RemoveZoneObject(
        zoneId, [opponentId](const Ref<RuntimeZoneObjectData>& record) { return record->opponentId == opponentId; });
    // Whatever refilled the opponents or not, the loading panel must not stay over the result.
    guiService->ClosePanelView(Constants::PANEL_ID_LOADING_CLOUD, true);
    // Opened last, after the rewards and the save are dealt with, so a panel that fails to open
    // costs the player only the display.
    if (const auto panel = guiService->OpenPanelView<PvpWinViewPresenter>(Constants::PANEL_PVP_WIN_PANEL)) {
        panel->Setup(league, wins, opponentData ? opponentData->trophiesToWin : 0);
    }
}

void PvpBattleSystem::ShowLose() {
    // The cloud opened at the start of `RunEndOfMatch` is still up on this path, as the refill
    // that might have closed it runs only after a win.
    guiService->ClosePanelView(Constants::PANEL_ID_LOADING_CLOUD, true);
    if (skirmishData) {
        tutorialService->Notify(skirmishData->tutorialLoseTriggerId);
    }
    runtimePlayerDataService->GetRuntimePlayerData()->SetDefaultPvpValues();
    if (const auto panel = guiService->OpenPanelView<PvpLoseViewPresenter>(Constants::PANEL_PVP_LOSE_PANEL)) {
        // Without an opponent profile the panel shows a loss of 0 trophies.
        panel->Setup(opponentData ? opponentData->trophiesToLose : 0);
    }
}

}  // namespace brinehold
