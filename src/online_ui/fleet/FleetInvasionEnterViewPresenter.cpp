/*
 * Runs the panel from which a fleet's invasion is entered. Setup fills the enemy info, the rewards
 * and the leaderboard, and UpdateState then follows the invasion's state and the ticket timers at
 * each Update. StartBattle goes through a fixed chain: state, tickets, a fresh fleet record, its
 * waves, the spending of tickets, and at last the battle. Events refresh the lists or close the
 * panel. EnemyEquipment is shared by the info view, which draws the icons, and by
 * DispatchTaskEvents, which picks the task to count.
 */
#include "online_ui/fleet/FleetInvasionEnterViewPresenter.h"

#include "analytics/AnalyticTracker.h"
#include "analytics/errors/ErrorReporting.h"
#include "app/base/constants/AnalyticNames.h"
#include "app/base/constants/EventIds.h"
#include "app/base/events/EventDispatcherService.h"
#include "app/base/sprites/SpriteAtlasService.h"
#include "app/base/time/GameTimeSystem.h"
#include "app/base/time/TimeService.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/battles/FleetInvasionBattleData.h"
#include "data/records/battles/SkirmishData.h"
#include "data/records/config/GameConfig.h"
#include "data/records/enums/TaskType.h"
#include "data/records/equipment/EquipmentData.h"
#include "data/records/save/RuntimeCurrencyData.h"
#include "data/records/save/RuntimePlayerData.h"
#include "data/records/sea/ZoneObjectData.h"
#include "data/records/sea/ZoneObjectStatsData.h"
#include "data/runtime/RuntimeCurrencyDataService.h"
#include "data/runtime/RuntimePlayerDataService.h"
#include "data/runtime/TaskEvents.h"
#include "online/fleet/FleetData.h"
#include "online/fleet/FleetInvasionBattleService.h"
#include "online/fleet/FleetService.h"
#include "online_ui/fleet/FleetInvasionAttackLeaderboardViewPresenter.h"
#include "online_ui/fleet/FleetInvasionRewardViewPresenter.h"
#include "online_ui/fleet/FleetScreens.h"
#include "platform/core/Format.h"
#include "platform/widgets/Localization.h"
#include "sea/battles/FleetInvasionSystem.h"
#include "ui/gui/GUIService.h"
#include "ui/panel_ids/equipment_info_panel.h"
#include "ui/panel_ids/fleet_invasion_enter_panel.h"
#include "ui/panel_ids/information_panel.h"
#include "ui/panel_ids/loading_cloud.h"
#include "ui/popups/InformationPanelViewPresenter.h"
#include "ui/terms/Fleets.h"
#include "ui/terms/General.h"

namespace brinehold {

REGISTER_SCRIPT(FleetInvasionEnterViewPresenter);
REGISTER_SCRIPT(FleetInvasionInfoViewPresenter);

void FleetInvasionInfoViewPresenter::Awake() {
    infoButton->onClick.Add(this, [this] { guiService->OpenPanelView(Constants::PANEL_EQUIPMENT_INFO); });
}

void FleetInvasionInfoViewPresenter::Setup(Ref<FleetData> fleetData) {
    // A single piece shows on both; otherwise weapons show what the enemy fires, and armour what it resists.
    std::vector<Ref<EquipmentData>> pieces;
    // The number of pieces is not known here, so the index climbs until EnemyEquipment returns
    // null. With two pieces, 0 and 1 yield one each and 2 ends the loop.
    for (int index = 0;; ++index) {
        const Ref<EquipmentData> equipment =
            FleetInvasionEnterViewPresenter::EnemyEquipment(*fleetData, *dataProvider, index);
        if (!equipment) {
            break;
        }
        pieces.push_back(equipment);
    }
    // If several pieces of one type are present, the icon of the last one stays. Pieces that are
    // neither weapon nor armour are passed over unless they are the only one.
    for (const Ref<EquipmentData>& piece : pieces) {
        const Ref<Sprite> icon = spriteAtlasService->GetEquipmentRpsTypeIcon(*piece);
        if (pieces.size() == 1 || piece->type == EquipmentType::Weapon) {
            attackTypeIcon->SetSprite(icon);
        }
        if (pieces.size() == 1 || piece->type == EquipmentType::Armor) {
            resistTypeIcon->SetSprite(icon);
        }
    }
    infoIcon->SetAsLastSibling();
}

// Follows the tables from the invasion type to the battle, its first skirmish, that skirmish's
// first object, the object's stats and the piece at the index. A gap at any step gives null, so
// callers need a single check. The index must not be negative.
Ref<EquipmentData> FleetInvasionEnterViewPresenter::EnemyEquipment(const FleetData& fleet, DataProviderSystem& data,
                                                                   int index) {
    if (!fleet.invasionData) {
        return nullptr;
    }
    const Ref<FleetInvasionBattleData> battle = data.GetFleetInvasionBattleData(fleet.invasionData->invasionType);
    const Ref<SkirmishData> skirmish =
        battle && !battle->skirmishList.empty() ? data.GetSkirmish(battle->skirmishList.front()) : nullptr;
    if (!skirmish || skirmish->zoneObjects.empty()) {
        return nullptr;
    }
    Ref<ZoneObjectData> enemy = data.GetZoneObjectData(skirmish->zoneObjects.front());
    // An object may name another one that stands for its group. The stats are then read from that
    // one, and if it is not in the tables the result is null.
    if (enemy && !enemy->singleGroupObjectId.empty()) {
        enemy = data.GetZoneObjectData(enemy->singleGroupObjectId);
    }
    const Ref<ZoneObjectStatsData> stats = enemy ? data.GetZoneObjectStatsData(enemy->statsId) : nullptr;
    // The upper bound is checked here because the info view deliberately asks for one index past
    // the last piece.
    if (!stats || index >= static_cast<int>(stats->equipmentList.size())) {
        return nullptr;
    }
    return data.GetEquipmentData(stats->equipmentList.at(index).first);
}

void FleetInvasionEnterViewPresenter::Awake() {
    closeButton->onClick.Add(this, [this] {
        AnalyticTracker::InvasionEvent(Constants::ANALYTIC_FLEETS_POPUP_CLOSE, "");
        Close();
    });
    battleButton->onClick.Add(this, [this] { StartBattle(); });
}

// Stops the game time while the panel is enabled. OnDisable has to undo each step, or the time
// would stay stopped and events would still reach a hidden panel.
void FleetInvasionEnterViewPresenter::OnEnable() {
    GameTimeSystem::Stop();
    // The dispatcher is typed by its content, so the two events need separate subscriptions and
    // arrive in separate Receive overloads.
    EventDispatcherService<FleetInvasionState>::Subscribe(this, Constants::EVENT_ON_FLEET_INVASION_STATE_CHANGED);
    EventDispatcherService<std::string>::Subscribe(this, Constants::EVENT_PLAYER_KICKED_FROM_FLEET);
}

void FleetInvasionEnterViewPresenter::OnDisable() {
    GameTimeSystem::Resume();
    EventDispatcherService<FleetInvasionState>::Unsubscribe(this);
    EventDispatcherService<std::string>::Unsubscribe(this);
}

void FleetInvasionEnterViewPresenter::Setup() {
    const Ref<FleetData> fleet = fleetService->currentFleetData;
    // Stored for UpdateState, which counts down to it at each Update, so it has to be set before
    // the call below. It is 0 when there is no invasion.
    resetTime = fleet && fleet->invasionData ? fleet->invasionData->invasionResetTs : 0;
    titleText->SetText(Localization::Translate(ScriptTerms::Fleets::FleetInvasion));
    battleButtonText->SetText(Localization::Translate(ScriptTerms::General::Battle));
    noTicketsText->SetText(Localization::Translate(ScriptTerms::General::Battle));
    // The three child views read the fleet directly, so without one they are left as they are. The
    // texts and the state are still set.
    if (fleet) {
        infoView->Setup(fleet);
        rewardView->Setup(fleet);
        leaderboardView->Setup(fleet, dataProvider->GetGameConfig()->fleetInvasionShowTop);
    }
    UpdateState();
    // Remembers which invasion the player has now seen. Without one, the empty id replaces the
    // earlier one.
    runtimePlayerDataService->GetRuntimePlayerData()->lastOpenedInvasionId =
        fleet && fleet->invasionData ? fleet->invasionData->invasionId : "";
}

// The state is polled as well as announced by events, because the countdowns change even when the
// state does not.
void FleetInvasionEnterViewPresenter::Update() {
    UpdateState();
}

void FleetInvasionEnterViewPresenter::UpdateState() {
    const FleetInvasionState state = fleetInvasionSystem->fleetInvasionState;
    // Once the invasion has ended, just the timer text changes. The buttons and ticket texts keep
    // their last look, and StartBattle refuses a tap by the state.
    if (state == FleetInvasionState::TimeExpired || state == FleetInvasionState::Refreshing) {
        invasionTimerText->SetText(Localization::Translate(ScriptTerms::General::Ended));
        return;
    }
    if (state != FleetInvasionState::InvasionActive && state != FleetInvasionState::InvasionActiveButUnavailable) {
        return;
    }
    const Ref<FleetData> fleet = fleetService->currentFleetData;
    // The waiting text is built from the fleet, so without one the ordinary description is shown
    // even if the invasion is unavailable.
    const bool waits = fleet && state == FleetInvasionState::InvasionActiveButUnavailable;
    invasionDescriptionText->SetActive(!waits);
    waitForTheNextText->SetActive(waits);
    if (waits) {
        waitForTheNextText->SetText(FleetScreens::WaitForTheNextInvasion(*fleet));
    }
    const Ref<GameConfig> config = dataProvider->GetGameConfig();
    const Ref<RuntimeCurrencyData> wallet = currency->GetRuntimeCurrencyData();
    const bool hasTickets = currency->HasInvasionTickets(config->fleetInvasionTicketsCost);
    invasionTimerText->SetText(TimeService::GetFormattedTimeDifferenceFromUnixTimeInSeconds(resetTime, true));
    // One of the two buttons is shown at a time, depending on whether the tickets cover the cost
    // of a battle.
    battleButton->SetActive(hasTickets);
    // One who waits for the next invasion may still tap it to hear when that opens, but it does not look ready.
    battleButton->SetLooksReady(!waits);
    noTicketsButton->SetActive(!hasTickets);
    if (hasTickets) {
        ticketCounterText->SetText(
            Format("{0} / {1}", wallet->invasionTicketCurrency, config->fleetInvasionMaxTickets));
    } else {
        noTicketsTimerText->SetText(TimeService::GetFormattedTime(wallet->invasionTicketsRechargeTimeLeft, false));
    }
    // With a cost of 1 and a maximum of 5, a player with 3 tickets sees "3 / 5" and the recharge
    // timer, and one with 5 sees no timer. With 0 the other button is shown, which has a timer of
    // its own.
    const bool isRecharging = hasTickets && wallet->invasionTicketCurrency < config->fleetInvasionMaxTickets;
    ticketRegenText->SetActive(isRecharging);
    ticketTimerText->SetActive(isRecharging);
    if (isRecharging) {
        ticketTimerText->SetText(TimeService::GetFormattedTime(wallet->invasionTicketsRechargeTimeLeft, true));
    }
}

// The button is locked and the loading cloud opened before the first request, so each way out from
// there on has to undo both.
void FleetInvasionEnterViewPresenter::StartBattle() {
    AnalyticTracker::InvasionEvent(Constants::ANALYTIC_FLEETS_CLICK, "");
    const FleetInvasionState state = fleetInvasionSystem->fleetInvasionState;
    // The state is read again at the tap, since the invasion may have ended since the panel was
    // filled.
    if (state != FleetInvasionState::InvasionActive) {
        const Ref<FleetData> fleet = fleetService->currentFleetData;
        // With a fleet the message can tell about the next invasion. Without one, the general term
        // for an unavailable invasion is used below.
        if (state == FleetInvasionState::InvasionActiveButUnavailable && fleet) {
            guiService->OpenPanelView<InformationPanelViewPresenter>(Constants::PANEL_ID_INFORMATION, /*isGlobal=*/true)
                ->SetData(FleetScreens::WaitForTheNextInvasion(*fleet));
            return;
        }
        FleetScreens::ShowInformation(state == FleetInvasionState::InvasionActiveButUnavailable
                                          ? ScriptTerms::Fleets::FleetInvasionUnavailable
                                          : ScriptTerms::Fleets::InvasionEnded);
        return;
    }
    // Prevents a second tap from starting another attempt while the requests of this one are still
    // running.
    battleButton->SetInteractable(false);
    guiService->OpenPanelView(Constants::PANEL_ID_LOADING_CLOUD);
    const int cost = dataProvider->GetGameConfig()->fleetInvasionTicketsCost;
    // The common exit for failures: it reports the cause, then makes the panel usable again. The
    // continuations keep copies of it, because they run after this method has returned.
    const auto fail = [this](const std::string& message) {
        ErrorReporting::RecordException("[Fleet] Invasion OnStartBattleButton", "Exception: " + message);
        battleButton->SetInteractable(true);
        guiService->ClosePanelView(Constants::PANEL_ID_LOADING_CLOUD);
    };
    // Too few tickets is an ordinary case rather than an error, so the panel is restored without a
    // report.
    if (!currency->HasInvasionTickets(cost)) {
        battleButton->SetInteractable(true);
        guiService->ClosePanelView(Constants::PANEL_ID_LOADING_CLOUD);
        return;
    }
    // Begins a new lifetime, to which both continuations below are tied.
    attempt.Renew();
    const std::string fleetId = runtimePlayerDataService->GetRuntimePlayerData()->currentFleetId;
    // The fleet is read anew instead of taken from currentFleetData, so the waves that are checked
    // and the battle that is started come from the same fresh record.
    fleetService->GetFleetData(fleetId).ContinueWith(attempt, [this, cost, fail](const Task<Ref<FleetData>>& read) {
        Ref<FleetData> fresh;
        try {
            // Result throws if the read failed, so it is taken inside the try. A read that worked
            // may still give no fleet, which is tested separately.
            fresh = read.Result();
        } catch (const std::exception& error) {
            fail(error.what());
            return;
        }
        if (!fresh) {
            fail("Unable to get Fleet Data");
            return;
        }
        // Tickets pay for a battle only where there is one to fight.
        if (!battleService->HasWaves(*fresh)) {
            fail("The invasion's waves are not in the tables");
            return;
        }
        // Only a spend that went through pays for the attempt: without the server's time none is made.
        auto spent = MakeRef<bool>(false);
        // The callback and the continuation share the flag through a reference, because a local
        // variable would be gone by the time they run.
        currency->SpendInvasionTickets(cost, [spent] { *spent = true; })
            .ContinueWith(attempt, [this, fresh, spent, fail](const Task<>& spend) {
                try {
                    spend.Result();
                } catch (const std::exception& error) {
                    fail(error.what());
                    return;
                }
                // The task can end without an error although the callback never ran, so a missing
                // exception does not prove that the tickets were spent.
                if (!*spent) {
                    fail("The invasion tickets were not spent");
                    return;
                }
                guiService->ClosePanelView(Constants::PANEL_ID_LOADING_CLOUD);
                // The battle starts from the record whose waves were checked above. The task
                // events follow after it, so an attempt that failed earlier does not count as
                // taking part.
                battleService->InitialiseNewBattle(fresh);
                battleButton->SetInteractable(true);
                DispatchTaskEvents(*fresh);
            });
    });
}

// Sends two events for each battle: one for taking part at all, and one for the specialty of the
// enemy's equipment. Both carry the invasion's id, or an empty one if there is no invasion.
void FleetInvasionEnterViewPresenter::DispatchTaskEvents(const FleetData& fleet) {
    const std::string invasionId = fleet.invasionData ? fleet.invasionData->invasionId : "";
    TaskEvents::Dispatch(TaskType::ParticipateInvasion, invasionId);
    const Ref<EquipmentData> equipment = EnemyEquipment(fleet, *dataProvider);
    // Pierce is the fallback. An enemy without known equipment counts as pierce, as does any
    // specialty other than blast and impact in the branches below.
    const EquipmentSpecialtyType specialty = equipment ? equipment->specialty : EquipmentSpecialtyType::Pierce;
    if (specialty == EquipmentSpecialtyType::Blast) {
        TaskEvents::Dispatch(TaskType::ParticipateBlastInvasion, invasionId);
    } else if (specialty == EquipmentSpecialtyType::Impact) {
        TaskEvents::Dispatch(TaskType::ParticipateImpactInvasion, invasionId);
    } else {
        TaskEvents::Dispatch(TaskType::ParticipatePierceInvasion, invasionId);
    }
}

// A change of state can go with new scores and rewards, so both views are filled again before the
// end of the invasion is handled.
void FleetInvasionEnterViewPresenter::Receive(const std::string& eventId, const FleetInvasionState& state) {
    if (eventId != Constants::EVENT_ON_FLEET_INVASION_STATE_CHANGED) {
        return;
    }
    // The player may have no fleet by now. The lists are then left alone, but the end of the
    // invasion is still announced.
    if (const Ref<FleetData> fleet = fleetService->currentFleetData) {
        rewardView->Setup(fleet);
        leaderboardView->Setup(fleet, dataProvider->GetGameConfig()->fleetMaxMemberSize);
    }
    if (state == FleetInvasionState::TimeExpired) {
        // Close is handed to the message as its callback instead of being called here, so the
        // panel is not closed in the same step that announces the end.
        guiService->OpenPanelView<InformationPanelViewPresenter>(Constants::PANEL_ID_INFORMATION, /*isGlobal=*/true)
            ->SetData(Localization::Translate(ScriptTerms::Fleets::InvasionEnded), [this] { Close(); });
    }
}

// The content is not needed, because the event concerns the player and leaves nothing to enter
// here. Other events with text content are ignored.
void FleetInvasionEnterViewPresenter::Receive(const std::string& eventId, const std::string& /*content*/) {
    if (eventId == Constants::EVENT_PLAYER_KICKED_FROM_FLEET) {
        Close();
    }
}

void FleetInvasionEnterViewPresenter::Close() {
    guiService->ClosePanelView(Constants::PANEL_ID_FLEET_INVASION_ENTER);
}

}  // namespace brinehold
