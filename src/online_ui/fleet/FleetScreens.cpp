/*
 * Gathers the helpers that the fleet's screens share: opening panels, wording the wait for an
 * invasion, and scoring and ordering a crew. They keep no state of their own and look up services
 * through Injected when called. For a crew list, ApplyInvasionScores has to run before
 * OrderTheCrewList, which sorts by the scores it finds and then numbers the result.
 */
#include "online_ui/fleet/FleetScreens.h"

#include <algorithm>

#include "app/base/time/TimeService.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/battles/FleetInvasionBattleData.h"
#include "online/fleet/FleetData.h"
#include "online/fleet/FleetInvasionBattleService.h"
#include "online_ui/fleet/FleetPanelViewPresenter.h"
#include "online_ui/pvp/PvpPlayerInfoPanelViewPresenter.h"
#include "online_ui/reconnect/ReconnectPanelViewPresenter.h"
#include "platform/core/Format.h"
#include "platform/inject/Injected.h"
#include "platform/widgets/Localization.h"
#include "store/popups/NoSoftCurrencyExplainedViewPresenter.h"
#include "ui/gui/GUIService.h"
#include "ui/panel_ids/fleet_panel.h"
#include "ui/panel_ids/information_panel.h"
#include "ui/panel_ids/pvp_player_info_panel.h"
#include "ui/panel_ids/reconnect_panel.h"
#include "ui/popups/InformationPanelViewPresenter.h"

namespace brinehold {

void FleetScreens::OpenFleetPanelOnMembers(const Ref<GameEntity>& fleetBuilding) {
    const Handle<FleetPanelViewPresenter> panel =
        Injected<GUIService>()->OpenPanelView<FleetPanelViewPresenter>(Constants::PANEL_ID_FLEET_PANEL);
    panel->Setup(fleetBuilding);
}

void FleetScreens::ShowInformation(const std::string& term) {
    Injected<GUIService>()
        ->OpenPanelView<InformationPanelViewPresenter>(Constants::PANEL_ID_INFORMATION, /*isGlobal=*/true)
        ->SetData(Localization::Translate(term));
}

std::string FleetScreens::WaitForTheNextInvasion(const FleetData& fleet) {
    // The next invasion starts where the server says; before it has said, the present one's end is the nearest
    // time the member can be told.
    const int nextStart = fleet.invasionData ? fleet.invasionData->invasionNextStartTs : 0;
    const int reset = fleet.invasionData ? fleet.invasionData->invasionResetTs : 0;
    // The later of the two times wins. With a next start of 500 and a reset of 300 the wait runs
    // to 500; with a next start of 0, not yet known, it runs to 300. Without invasion data both
    // are 0.
    const int when = nextStart > reset ? nextStart : reset;
    return Format(Localization::Translate("Fleets/WaitForTheNextInvasion"),
                  TimeService::GetFormattedTimeDifferenceFromUnixTimeInSeconds(when, false));
}

void FleetScreens::ShowOutOfGold(const std::string& originScreen, const std::string& originObject) {
    NoSoftCurrencyExplainedViewPresenter::Show(*Injected<GUIService>(), originScreen, originObject);
}

void FleetScreens::OfferReconnect(Action<> retry) {
    // Opening may yield no panel, and then the retry is dropped without being run.
    if (const auto panel =
            Injected<GUIService>()->OpenPanelView<ReconnectPanelViewPresenter>(Constants::PANEL_ID_RECONNECT_PANEL)) {
        panel->Setup(3, std::move(retry));
    }
}

void FleetScreens::ShowPlayerInfo(const Ref<RuntimeProfileData>& profile) {
    if (const auto panel = Injected<GUIService>()->OpenPanelView<PvpPlayerInfoPanelViewPresenter>(
            Constants::PANEL_PVP_PLAYER_INFO_PANEL)) {
        panel->Setup(profile);
    }
}

void FleetScreens::Observe(Owner owner, const Task<>& call) {
    call.ContinueWith(std::move(owner), [](const Task<>& ended) {
        try {
            // Result is called for its exception alone: reading it here is what marks the failure
            // as seen.
            ended.Result();
        } catch (const std::exception&) {
            // The service has reported it and run the failure handler.
        }
    });
}

int FleetScreens::DisplayedMemberCount(const FleetData& fleet) {
    // A list that is present but empty counts as 0; the server's count is used when there is no
    // list at all.
    return fleet.members ? static_cast<int>(fleet.members->size()) : fleet.memberCount;
}

void FleetScreens::ApplyInvasionScores(const FleetData& fleet, std::vector<Ref<FleetMemberEntryData>>& members) {
    if (!fleet.invasionData) {
        return;
    }
    for (const Ref<FleetMemberEntryData>& member : members) {
        // Members without an entry keep the score they came with. The score is replaced, not added
        // to, so applying the same data twice changes nothing.
        if (const int* score = fleet.invasionData->invasionScores.TryGet(member->id)) {
            member->score = *score;
        }
    }
}

void FleetScreens::NumberByScore(std::vector<Ref<FleetMemberEntryData>>& members) {
    int place = 0;
    for (const Ref<FleetMemberEntryData>& member : members) {
        // Places follow the order of the list and not the scores, so equal scores still get
        // different numbers.
        member->rank = ++place;
    }
}

// Sorts, then lifts the leader, then numbers, and the numbering must come last to match what is
// shown. With A the leader on 50 and B and C on 80 each, sorting gives B, C, A, the partition
// gives A, B, C, and they are numbered 1, 2, 3.
void FleetScreens::OrderTheCrewList(std::vector<Ref<FleetMemberEntryData>>& members, const std::string& leaderId) {
    // Stable, so members with equal scores keep the order they came in and do not swap places
    // between two loads of the same list.
    std::ranges::stable_sort(members, [](const auto& left, const auto& right) { return left->score > right->score; });
    if (!leaderId.empty()) {
        // Moves the leader to the front and keeps the others in their score order; an id that
        // matches nobody changes nothing.
        std::ranges::stable_partition(members, [&](const auto& member) { return member->id == leaderId; });
    }
    NumberByScore(members);
}

float FleetScreens::PossibleScore(const FleetData& fleet) {
    if (!fleet.invasionData) {
        return 0;
    }
    const Ref<FleetInvasionBattleData> battle =
        Injected<DataProviderSystem>()->GetFleetInvasionBattleData(fleet.invasionData->invasionType);
    // Battle data may be lacking for the invasion's type, and the result is then 0, as it is
    // without an invasion.
    return battle ? Injected<FleetInvasionBattleService>()->GetTotalPossibleHpForFleet(*battle, fleet) : 0;
}

float FleetScreens::NormalisedScore(const FleetData& fleet) {
    const float possible = PossibleScore(fleet);
    const int score = fleet.FleetScore();
    // The test on possible prevents a division by zero. A score of 300 out of 200 gives 1.5, as
    // nothing caps the result, and a score below 1 gives 0.
    return possible > 0 && score >= 1 ? static_cast<float>(score) / possible : 0;
}

}  // namespace brinehold
