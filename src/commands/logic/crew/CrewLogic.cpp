/*
 * Describes crew members, hires them and moves them in and out of depots. A hire is checked
 * against the saved crew data, paid for at the price that GetInfo reports and then recorded.
 * Posting and withdrawing keep two lists in step, the depot's own crew and the crew data's list of
 * those in depots, and both call AnnounceCrewOf to publish the new head count.
 */
#include "commands/logic/crew/CrewLogic.h"

#include "analytics/AnalyticTracker.h"
#include "app/base/LogWrapper.h"
#include "app/base/constants/EventIds.h"
#include "app/base/constants/WorldIds.h"
#include "app/base/messages/GameMessages.h"
#include "app/base/messages/IMessageBrokerService.h"
#include "app/base/time/TimeService.h"
#include "commands/logic/IGameLogic.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/crew/CrewMemberData.h"
#include "data/records/economy/DepotData.h"
#include "data/records/save/RuntimeCrewData.h"
#include "data/runtime/RuntimeCrewDataService.h"
#include "data/runtime/RuntimeCurrencyDataService.h"
#include "data/runtime/TaskEvents.h"
#include "entities/GameEntity.h"
#include "entities/components/BuildingComponents.h"
#include "entities/components/ObjectComponents.h"
#include "island/loading/CrewObjectLoaderSystem.h"
#include "platform/core/Lists.h"
#include "platform/core/Numbers.h"

namespace brinehold {

namespace {

constexpr float MaxStars = 5;

}  // namespace

CrewInfo CrewLogic::GetInfo(const Ref<RuntimePlayerCrewMemberData>& crewMember) {
    const Ref<CrewMemberData> data = gameLogic.DataProviderSystem().GetCrewMemberData(crewMember->id);
    return {
        .Name = crewMember->name,
        .Icon = data->icon,
        .StarLevel = data->starLevel,
        .MaxStars = MaxStars,
        .HireCost = data->hiringCost,
        .HireCurrency = data->currencyType,
        .IsHired = runtimeCrewDataService->GetRuntimeCrewData()->IsCrewMemberAvailable(crewMember),
        .HireXpReward = data->hireRewardXp,
        .CanHarvest = data->canHarvest,
    };
}

bool CrewLogic::Hire(Ref<RuntimePlayerCrewMemberData> crewMember) {
    const Ref<RuntimeCrewData> crew = runtimeCrewDataService->GetRuntimeCrewData();
    // Tested before any payment, as a second hire would charge again and enter the same person in
    // the lists twice.
    if (crew->IsCrewMemberAvailable(crewMember) || !crew->HasDiscoveredCrewMember(crewMember)) {
        LogWrapper::Error("The crew " + crewMember->id + " is already hired and cannot be hired again");
        return false;
    }

    PayFor(crewMember);
    AnalyticTracker::TrackCrew(Constants::STATE_EVENT_CREW_HIRE, crewMember->id, "depotManagementPanel", "");
    crew->availableCrewMembers.push_back(crewMember);
    crew->newCrewMembers.push_back(crewMember);
    TaskEvents::Dispatch(TaskType::HireCrew, crewMember->id);
    gameLogic.CrewObjectLoader().RemoveCrewMembersFromLevel({crewMember});
    return true;
}

void CrewLogic::PayFor(const Ref<RuntimePlayerCrewMemberData>& crewMember) {
    // The price comes from the same CrewInfo that the screens show, so the charge agrees with the
    // card. Whatever is not hard currency is charged as soft currency.
    const CrewInfo info = GetInfo(crewMember);
    if (info.HireCurrency == CurrencyType::Hard) {
        runtimeCurrencyDataService->SpendHC(info.HireCost);
        AnalyticTracker::TrackSpendHC(Constants::CREW_TYPE_ID, info.HireCost, crewMember->id, crewMember->id);
    } else {
        runtimeCurrencyDataService->SpendSC(info.HireCost);
        AnalyticTracker::TrackSpendSC(Constants::CREW_TYPE_ID, info.HireCost, crewMember->id, crewMember->id);
    }
}

void CrewLogic::ActivateCrew(const Ref<GameEntity>& depot, Ref<RuntimePlayerCrewMemberData> crewMember) {
    // The first member restarts the delivery clock, so time without a crew does not count. If the
    // depot stood empty for ten hours, the first delivery is still a full interval away.
    if (depot->depot().CrewMembers.empty()) {
        depot->depot().LastDeliveryTime = timeService->GetServerTime();
    }
    AnalyticTracker::TrackCrew("add_crew_to_depot", crewMember->id, "", "");
    depot->depot().CrewMembers.push_back(crewMember);
    runtimeCrewDataService->GetRuntimeCrewData()->depotCrewMembers.push_back(crewMember);
    AnnounceCrewOf(depot, "add_crew");
}

void CrewLogic::DeactivateCrew(const Ref<GameEntity>& depot, Ref<RuntimePlayerCrewMemberData> crewMember) {
    // Compares the records and not the pointers, so a crew member is also found when the list
    // holds another object with equal contents.
    const auto isSamePirate = [&](const Ref<RuntimePlayerCrewMemberData>& other) { return *other == *crewMember; };
    Lists::RemoveFirstIf(depot->depot().CrewMembers, isSamePirate);
    std::erase_if(runtimeCrewDataService->GetRuntimeCrewData()->depotCrewMembers, isSamePirate);
    AnnounceCrewOf(depot, "remove_crew");
    AnalyticTracker::TrackCrew("remove_crew_from_depot", crewMember->id, "", "");
}

void CrewLogic::AnnounceCrewOf(const Ref<GameEntity>& depot, const std::string& analyticsType) {
    // Both callers change the crew list before they call this, so the count is the new one. A
    // level with 2 slots and 1 extra slot unlocked is published as 3 in total.
    const int crewCount = static_cast<int>(depot->depot().CrewMembers.size());
    const int ownSlots = gameLogic.DataProviderSystem().GetDepotData(depot->objectData().level)->SlotAmounts;
    gameLogic.MessageBrokerService().Publish(CrewMemberAmountChangedEvent{
        .NewAmount = crewCount, .TotalSlots = ownSlots + depot->depot().ExtraSlotsUnlocked});

    if (depot->hasObjectData() && depot->hasDepot()) {
        // Star levels are fractions and are cut to a whole number after the sum: members of 2.5
        // and 1.4 stars are tracked as 3.
        const float stars =
            Lists::Sum(depot->depot().CrewMembers, [this](const auto& member) { return GetInfo(member).StarLevel; });
        AnalyticTracker::TrackDepots(analyticsType, depot->objectId(), crewCount, Numbers::TruncateToInt(stars), "",
                                     "");
    }
}

}  // namespace brinehold
