#pragma once

#include <string>
#include <vector>

#include "platform/async/Task.h"
#include "platform/core/Action.h"
#include "platform/core/Lifetime.h"
#include "platform/core/Ref.h"

namespace brinehold {

class GameEntity;
struct FleetData;
struct FleetMemberEntryData;
struct RuntimeProfileData;

/// What several of the fleet's screens share: the ways into them, and how they count a fleet.
class FleetScreens {
public:
    /// Opens the fleet panel on its members, remembering the fleet building so that closing shows its HUD again.
    static void OpenFleetPanelOnMembers(const Ref<GameEntity>& fleetBuilding);
    /// The shared notice, over everything, with the translation of the term and no action.
    static void ShowInformation(const std::string& term);
    /// For a member who joined during the fleet's invasion, and waits for the next: why, and how long.
    static std::string WaitForTheNextInvasion(const FleetData& fleet);
    static void ShowOutOfGold(const std::string& originScreen, const std::string& originObject);
    /// Offers to try again after a short countdown.
    static void OfferReconnect(Action<> retry);
    static void ShowPlayerInfo(const Ref<RuntimeProfileData>& profile);

    /// Takes the failure of a call whose failure handler has already told the player, so that it is not reported
    /// again as unhandled.
    static void Observe(Owner owner, const Task<>& call);

    /// The members listed, or else the server's count.
    static int DisplayedMemberCount(const FleetData& fleet);
    /// Each member's score becomes their score in the invasion, where they have one.
    static void ApplyInvasionScores(const FleetData& fleet, std::vector<Ref<FleetMemberEntryData>>& members);
    /// Gives each member its place in the list, from 1.
    static void NumberByScore(std::vector<Ref<FleetMemberEntryData>>& members);
    /// The crew list: the leader first, the others by score, highest first, each numbered by the place where it
    /// stands, so that the numbers run down the list.
    static void OrderTheCrewList(std::vector<Ref<FleetMemberEntryData>>& members, const std::string& leaderId);
    /// The fleet's score over the best it could score, from 0 to 1 and beyond; 0 without an invasion.
    static float NormalisedScore(const FleetData& fleet);
    static float PossibleScore(const FleetData& fleet);
};

}  // namespace brinehold
