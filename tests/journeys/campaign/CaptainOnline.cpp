#include <cstdlib>
#include <iostream>
#include <string>

#include "app/base/constants/WorldIds.h"
#include "data/records/save/RuntimeCurrencyData.h"
#include "data/records/save/RuntimePlayerData.h"
#include "data/runtime/RuntimeCurrencyDataService.h"
#include "entities/components/AllComponents.h"
#include "journeys/campaign/Captain.h"
#include "sea/battles/FleetInvasionSystem.h"
#include "ui/gui/GUIService.h"
#include "ui/panel_ids/fleet_finder_panel.h"
#include "ui/panel_ids/fleet_panel.h"
#include "ui/panel_ids/loading_cloud.h"

namespace brinehold {

namespace {

constexpr char Port[] = "camp_island_level";

}  // namespace

bool Captain::PutAwayTheResults() {
    // The end of a duel or of an invasion: its card is confirmed, and the captain is taken home.
    for (const char* confirm :
         {"fleet_invasion_results/confirmButton", "pvp_win_panel/confirmButton", "pvp_lose_panel/confirmButton"}) {
        if (player.Sees(confirm)) {
            player.Tap(confirm);
            player.WaitUntilGone(confirm);
            player.Wait(1);
            return true;
        }
    }
    return false;
}

bool Captain::OthersHaveWorkOpen(TaskType type) {
    for (const Ref<RuntimeChapterData>& chapter : OpenChapters()) {
        for (const Ref<RuntimeTaskData>& progress : chapter->runtimeTaskData) {
            const Ref<TaskData> task = Tables().GetTaskData(progress->taskId);
            if (!progress->completed && task && task->taskType != type) {
                return true;
            }
        }
    }
    return false;
}

bool Captain::OpenTheFlagTower() {
    if (Here() != Port) {
        return LandOn(Port);
    }
    const auto tower = OnGrid(Constants::FLEET_BUILDING_OBJECT_ID);
    if (tower.empty()) {
        return false;
    }
    Tap(tower.front());
    // Without a fleet the tower offers fleets to join; with one, the fleet's own panel.
    player.WaitUntil("the flag tower's panel", [&] {
        return IsOpen(Constants::PANEL_ID_FLEET_FINDER_PANEL) || IsOpen(Constants::PANEL_ID_FLEET_PANEL);
    });
    player.WaitUntilGone(Constants::PANEL_ID_LOADING_CLOUD);
    return true;
}

void Captain::LearnTheFleetSkills() {
    skills[TaskType::JoinClan] = [this](const TaskData&, const RuntimeTaskData&) {
        if (Here() != Port) {
            return LandOn(Port);
        }
        if (!PlayerData()->currentFleetId.empty() || !OpenTheFlagTower()) {
            return false;
        }
        // The fleets that the tower recommends: the first will do.
        player.WaitFor("fleet_finder_panel/joinButton");
        player.Tap("fleet_finder_panel/joinButton");
        player.WaitFor("fleet_join_panel/joinButton");
        player.Tap("fleet_join_panel/joinButton");
        player.WaitUntil("the fleet to take the captain aboard", [&] { return !PlayerData()->currentFleetId.empty(); });
        // The fleet greets its new hand and shows its crew; both are put away.
        player.WaitUntil("the fleet's crew list", [&] { return IsOpen(Constants::PANEL_ID_FLEET_PANEL); });
        player.Wait(1);
        for (int panel = 0; panel < 3 && IsOpen(Constants::PANEL_ID_FLEET_PANEL) && CloseAnyPanel(); ++panel) {
        }
        return true;
    };
    skills[TaskType::ParticipateInvasion] = [this](const TaskData& task, const RuntimeTaskData&) {
        if (PlayerData()->currentFleetId.empty() || IsInBattle()) {
            return false;
        }
        if (Here() != Port) {
            return LandOn(Port);
        }
        const FleetInvasionState state = Get<FleetInvasionSystem>().fleetInvasionState;
        if (state != FleetInvasionState::InvasionActive) {
            // A captain who came aboard during an attack waits for the next one, and sees to the rest of the story
            // meanwhile; with nothing else to do, the captain is away until it comes.
            if (OthersHaveWorkOpen(task.taskType)) {
                return false;
            }
            player.Away(TimeSpan::FromHours(6));
            player.Wait(2);
            return true;
        }
        if (!OpenTheFlagTower()) {
            return false;
        }
        player.Tap("invasionTabButton");
        player.WaitFor("fleet_panel/battleButton");
        player.Tap("fleet_panel/battleButton");
        player.WaitFor("fleet_invasion_enter_panel/battleButton");
        player.Tap("fleet_invasion_enter_panel/battleButton");
        player.WaitUntil(
            "the invasion's first wave", [&] { return IsInBattle() && Ship(); }, 60);
        player.Wait(1);
        return true;
    };
}

int Captain::StrengthShown(const std::string& text) {
    std::string digits;
    for (const char letter : player.TextOf(text)) {
        if (letter >= '0' && letter <= '9') {
            digits += letter;
        }
    }
    return digits.empty() ? 0 : std::stoi(digits);
}

bool Captain::PickARival() {
    if (!player.Sees("pvp_panel/quickBattleButton")) {
        player.Tap("level_hud/open_pvp_panel");
        player.WaitFor("pvp_panel/closeButton");
        player.WaitUntilGone(Constants::PANEL_ID_LOADING_CLOUD);
        // The quick battle is offered once the server has named some rivals.
        for (int wait = 0; wait < 10 && !player.Sees("pvp_panel/quickBattleButton"); ++wait) {
            player.Wait(0.5);
        }
        if (!player.Sees("pvp_panel/quickBattleButton")) {
            return false;
        }
    }
    player.Tap("pvp_panel/quickBattleButton");
    player.WaitFor("pvp_enter_panel/closeButton");
    player.WaitUntilGone(Constants::PANEL_ID_LOADING_CLOUD);
    player.Wait(0.5);
    return true;
}

void Captain::LearnTheDuelSkills() {
    // A duel is picked from the Battle button in port and fought like any battle, to its result, with the ship as it
    // is. The enter panel shows both ships' strength: a rival stronger than the ship is swapped for another while the
    // purse runs to it, or left for the quick battle to pick again.
    const Skill duel = [this](const TaskData&, const RuntimeTaskData&) {
        if (IsInBattle()) {
            return false;
        }
        if (Here() != Port) {
            return LandOn(Port);
        }
        if (!player.Sees("level_hud/open_pvp_panel")) {
            return false;
        }
        bool rerolled = false;
        for (int look = 0; look < RivalLooks; ++look) {
            if (!player.Sees("pvp_enter_panel/closeButton") && !PickARival()) {
                break;
            }
            // Without the tokens that a duel costs, the duel waits until they have come back.
            if (!player.Sees("pvp_enter_panel/battleButton")) {
                break;
            }
            const int ours = StrengthShown("pvp_enter_panel/playerShipStrength");
            const int theirs = StrengthShown("pvp_enter_panel/opponentShipStrength");
            if (std::getenv("CAPTAIN_TRACE")) {
                std::cerr << "rival " << player.TextOf("opponentNameCardParent/playerNameText") << " strength "
                          << theirs << ", ours " << ours << "\n";
            }
            if (theirs <= ours) {
                player.Tap("pvp_enter_panel/battleButton");
                player.WaitUntil(
                    "the duel", [&] { return IsInBattle() && Ship(); }, 60);
                player.Wait(1);
                return true;
            }
            const int gold = Get<RuntimeCurrencyDataService>().GetRuntimeCurrencyData()->softCurrency;
            if (!rerolled && player.Sees("pvp_enter_panel/rerollButton") &&
                gold >= StrengthShown("pvp_enter_panel/rerollCostText")) {
                player.Tap("pvp_enter_panel/rerollButton");
                player.WaitUntilGone(Constants::PANEL_ID_LOADING_CLOUD);
                player.Wait(1);
                rerolled = true;
                continue;
            }
            rerolled = false;
            player.Tap("pvp_enter_panel/closeButton");
            player.WaitUntilGone("pvp_enter_panel/closeButton");
        }
        // No rival within reach today: the ship grows first.
        for (int panel = 0; panel < 3 && CloseAnyPanel(); ++panel) {
        }
        return false;
    };
    skills[TaskType::DestroyShipsPvP] = duel;
    skills[TaskType::DoPvpDamage] = duel;
}

}  // namespace brinehold
