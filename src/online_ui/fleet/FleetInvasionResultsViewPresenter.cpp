/*
 * Works out the tally of an attempt from the fleet's score table, then may leave two pieces of
 * work running: a delayed count-up of the fleet's total and a profile request for the best
 * attacker's name. Setup and OnDisable both stop the count-up and renew the request lifetime, so
 * neither outlives the result it belongs to. Confirming sends the cargo home, loads the camp and
 * closes the panel; once the camp is loaded, a player who is in a fleet is shown its members.
 */
#include "online_ui/fleet/FleetInvasionResultsViewPresenter.h"

#include <algorithm>

#include "analytics/errors/ErrorReporting.h"
#include "app/base/constants/WorldIds.h"
#include "app/base/time/GameTimeSystem.h"
#include "data/records/save/RuntimePlayerData.h"
#include "data/records/save/RuntimeProfileData.h"
#include "data/runtime/RuntimePlayerDataService.h"
#include "entities/floating/NumberCounter.h"
#include "island/grid/SceneSystem.h"
#include "island/loading/LevelLoaderSystem.h"
#include "online/fleet/FleetData.h"
#include "online/fleet/FleetInvasionBattleService.h"
#include "online/pvp/PvpService.h"
#include "online_ui/fleet/FleetScreens.h"
#include "platform/async/Waits.h"
#include "platform/core/Format.h"
#include "ui/gui/BattleResultPanels.h"
#include "ui/gui/GUIService.h"
#include "ui/panel_ids/fleet_invasion_results.h"
#include "ui/player_level/PlayerName.h"

namespace brinehold {

REGISTER_SCRIPT(FleetInvasionResultsViewPresenter);

void FleetInvasionResultsViewPresenter::Awake() {
    confirmButton->onClick.Add(this, [this] { OnConfirm(); });
}

void FleetInvasionResultsViewPresenter::OnEnable() {
    HoldTheBattleForItsResult();
}

void FleetInvasionResultsViewPresenter::OnDisable() {
    countUp.Stop();
    requests.Renew();
    // Resumed here and not in OnConfirm, so game time runs again however the view comes to be
    // disabled.
    GameTimeSystem::Resume();
}

void FleetInvasionResultsViewPresenter::Setup(int latestScore, Ref<FleetData> fleetData, int previousScore) {
    countUp.Stop();
    requests.Renew();
    bestAttackerText->SetText("");
    // A missing fleet or invasion gives an empty table, which leads to totals of 0 and no best
    // attacker.
    const OrderedMap<std::string, int> scores =
        fleetData && fleetData->invasionData ? fleetData->invasionData->invasionScores : OrderedMap<std::string, int>{};
    int fleetTotal = 0;
    int highest = 0;
    std::string bestAttackerId;
    for (const auto& [userId, score] : scores) {
        fleetTotal += score;
        // The empty id lets the first entry in even with a score of 0. A tie keeps the earlier
        // entry: with A 40, B 70 and C 70 the total is 180 and B is best.
        if (bestAttackerId.empty() || score > highest) {
            highest = score;
            bestAttackerId = userId;
        }
    }

    ownScoreText->SetText(Format("+{0}", latestScore));
    ownTotalText->SetText(ToText(scores.GetOr(pvpService->GetUserIdFromSession(), 0)));
    // Equalling the previous score is not a high score: 50 after 50 shows the other object.
    const bool isHighScore = previousScore < latestScore;
    highScoreObject->SetActive(isHighScore);
    noHighScoreObject->SetActive(!isHighScore);

    fleetTotalText->SetText(ToText(fleetTotal));
    // With a total of 180 and a new best of 70, the text starts at 110 and the counter is given
    // 180 after the delay. If the new score is the whole total, there is no earlier amount to
    // count from and the total is set directly.
    if (isHighScore && fleetTotal - latestScore > 0) {
        fleetTotalCounter->SetValue(fleetTotal - latestScore);
        fleetTotalText->SetText(ToText(fleetTotal - latestScore));
        countUp = StartRoutine(CountUpLater(fleetTotal));
    } else {
        fleetTotalCounter->SetValue(fleetTotal);
    }

    if (bestAttackerId.empty()) {
        return;
    }
    // The fleet is not null here, since a best attacker's id can only come from its scores. Its
    // member list may be, and then the profile is asked for.
    if (fleetData->members) {
        for (const Ref<FleetMemberEntryData>& member : *fleetData->members) {
            if (member->id == bestAttackerId) {
                bestAttackerText->SetText(ShownPlayerName(member->playerName));
                return;
            }
        }
    }
    // A best attacker who has left the fleet is known only by the PvP profile.
    const Owner current(requests);
    // The owner was taken before the request, so an answer that comes after the view is disabled
    // leaves the text alone. A null profile leaves the name blank.
    pvpService
        ->GetProfile(bestAttackerId,
                     [this, current](const Ref<RuntimeProfileData>& profile) {
                         if (current.IsAlive() && profile) {
                             bestAttackerText->SetText(ShownPlayerName(profile->playerName));
                         }
                     },
                     {})
        .ContinueWith(requests, [bestAttackerId](const Task<>& request) {
            // Reading the result rethrows a failed request's exception, which is recorded with the
            // player's id.
            try {
                request.Result();
            } catch (const std::exception& error) {
                ErrorReporting::RecordException(
                    "[Invasion] Error Getting Player Profile",
                    "Player Id " + bestAttackerId + " Exception caught: " + std::string(error.what()));
            }
        });
}

Routine FleetInvasionResultsViewPresenter::CountUpLater(int total) {
    // Waits in real seconds, so the delay does not depend on game time.
    co_await WaitRealSeconds(COUNT_UP_DELAY_SECONDS);
    fleetTotalCounter->SetValue(total);
}

void FleetInvasionResultsViewPresenter::OnConfirm() {
    Injected<FleetInvasionBattleService>()->SendCargoHome();
    levelLoaderSystem->LoadLevelWithLoadingScreen(Constants::CAMP_LEVEL_ID, /*unloadCurrentLevel=*/true, [this] {
        // Read after the camp has loaded, so it reflects the player's fleet at that moment.
        if (runtimePlayerDataService->GetRuntimePlayerData()->currentFleetId.empty()) {
            return;
        }
        FleetScreens::OpenFleetPanelOnMembers(sceneSystem->GetEntityWithObjectId(Constants::FLEET_BUILDING_OBJECT_ID));
    });
    guiService->ClosePanelView(Constants::PANEL_ID_FLEET_INVASION_RESULTS);
}

}  // namespace brinehold
