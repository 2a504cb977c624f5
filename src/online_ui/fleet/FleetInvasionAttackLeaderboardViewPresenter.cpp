/*
 * Ranks the invasion's scores and shows them as member cards. Setup sorts the scores, cuts them to
 * the wanted number and looks for users who are no longer members. If there are some, their
 * profiles are fetched before ShowRows builds the cards, because the cards are added in order of
 * rank. The request is renewed on each Setup, so profiles fetched for an earlier one are not
 * shown.
 */
#include "online_ui/fleet/FleetInvasionAttackLeaderboardViewPresenter.h"

#include <algorithm>

#include "analytics/errors/ErrorReporting.h"
#include "app/base/constants/TemplateIds.h"
#include "data/records/save/RuntimeProfileData.h"
#include "online/fleet/FleetData.h"
#include "online/fleet/FleetService.h"
#include "online/pvp/PvpService.h"
#include "online_ui/fleet/FleetMemberCardViewPresenter.h"
#include "platform/core/Format.h"

namespace brinehold {

REGISTER_SCRIPT(FleetInvasionAttackLeaderboardViewPresenter);

void FleetInvasionAttackLeaderboardViewPresenter::Setup(Ref<FleetData> fleetData, int amountToShow) {
    cards.Clear();
    request.Renew();
    // A fleet without an invasion is treated like one in which nobody has scored yet: an own score
    // of 0 and the empty state.
    const OrderedMap<std::string, int> scores =
        fleetData->invasionData ? fleetData->invasionData->invasionScores : OrderedMap<std::string, int>{};
    ownScoreText->SetText(ToText(scores.GetOr(fleetService->GetUserIdFromSession(), 0)));
    emptyStateObject->SetActive(scores.empty());
    if (scores.empty()) {
        return;
    }
    std::vector<std::pair<std::string, int>> rows(scores.begin(), scores.end());
    // Equal scores keep the order they have in the map, so ties do not swap places between two
    // fillings from the same data.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const auto& left, const auto& right) { return left.second > right.second; });
    // Scores of 70, 40 and 40 with an amount of 2 leave 70 and the first 40. A negative amount
    // becomes 0 before the cast, since as an unsigned number it would be huge and keep every row.
    rows.resize(std::min<std::size_t>(rows.size(), static_cast<std::size_t>(std::max(0, amountToShow))));

    std::vector<std::string> formerIds;
    for (const auto& [userId, score] : rows) {
        // A fleet whose member list is missing counts everyone as gone, so their names come from
        // the profiles.
        const bool isMember =
            fleetData->members && std::any_of(fleetData->members->begin(), fleetData->members->end(),
                                              [&](const auto& member) { return member->id == userId; });
        if (!isMember) {
            formerIds.push_back(userId);
        }
    }
    // With no one to look up, the cards can appear at once without a request.
    if (formerIds.empty()) {
        ShowRows(*fleetData, rows, {});
        return;
    }
    const Owner current(request);
    pvpService->GetProfiles(formerIds,
                            [this, current, fleetData, rows](const std::vector<Ref<RuntimeProfileData>>& profiles) {
                                if (current.IsAlive()) {
                                    ShowRows(*fleetData, rows, profiles);
                                }
                            },
                            {});
}

void FleetInvasionAttackLeaderboardViewPresenter::ShowRows(const FleetData& fleet,
                                                           const std::vector<std::pair<std::string, int>>& rows,
                                                           const std::vector<Ref<RuntimeProfileData>>& formerMembers) {
    // Counts the cards shown, not the rows read.
    int place = 0;
    for (const auto& [userId, score] : rows) {
        Ref<FleetMemberEntryData> entry;
        bool isLeader = false;
        if (fleet.members) {
            for (const Ref<FleetMemberEntryData>& member : *fleet.members) {
                if (member->id == userId) {
                    // The rank and score below are written to this copy, so the fleet's own member
                    // record stays unchanged.
                    entry = MakeRef<FleetMemberEntryData>(*member);
                    isLeader = userId == fleet.leaderId;
                }
            }
        }
        if (!entry) {
            for (const Ref<RuntimeProfileData>& profile : formerMembers) {
                if (profile && profile->id == userId) {
                    // One who left has no member record, so an entry is built from the profile
                    // with just the id, name and level. isLeader stays false.
                    entry = MakeRef<FleetMemberEntryData>();
                    entry->id = profile->id;
                    entry->playerName = profile->playerName;
                    entry->pirateLevel = profile->pirateLevel;
                }
            }
        }
        if (!entry) {
            ErrorReporting::RecordException("[Invasion] Missing Fleet Member.",
                                            "unable to find " + userId + " in fleet id " + fleet.fleetId);
            continue;
        }
        entry->score = score;
        // A skipped row uses up no place: if the second of three users cannot be found, the third
        // is shown as number 2.
        entry->rank = ++place;
        cards.Add<FleetMemberCardViewPresenter>(Constants::TEMPLATE_FLEET_MEMBER_CARD_COMPONENT, leaderboardContainer)
            ->Setup(entry, isLeader);
    }
}

}  // namespace brinehold
