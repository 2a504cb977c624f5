/*
 * Hires pirates: checks the purse, adds the pirate to the crew's lists, hands out XP and only then
 * takes the money. HireWithCurrency is the paid way in and goes through Hire to AddToCrew, which
 * CrewControlSystem calls directly for volunteers. AddToCrew is also where a pirate who is already
 * available gets turned away, and the later steps depend on its answer.
 */
#include "island/crew/CrewHireService.h"

#include <string>

#include "analytics/AnalyticTracker.h"
#include "commands/dispatch/CommandRecords.h"
#include "commands/dispatch/CommandSystem.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/crew/CrewMemberData.h"
#include "data/records/enums/TaskType.h"
#include "data/records/save/RuntimeCrewData.h"
#include "data/records/save/RuntimePlayerCrewMemberData.h"
#include "data/runtime/RuntimeCrewDataService.h"
#include "data/runtime/RuntimeCurrencyDataService.h"
#include "data/runtime/TaskEvents.h"
#include "store/popups/NoCurrencyConfirmationPanelViewPresenter.h"
#include "ui/gui/GUIService.h"
#include "ui/panel_ids/out_of_gems_panel.h"
#include "ui/panel_ids/out_of_gold_panel.h"

namespace brinehold {

// The callbacks capture `this`, so they are valid only for this very object and a copy of it would
// still call the first one. The currency service is reached when a callback runs, not while the
// constructor does.
CrewHireService::CrewHireService() {
    currencyDataByType[CurrencyType::Hard] = {[this](int amount) { return runtimeCurrencyDataService->HasHC(amount); },
                                              [this](int amount) { runtimeCurrencyDataService->SpendHC(amount); },
                                              Constants::PANEL_ID_OUT_OF_GEMS};
    currencyDataByType[CurrencyType::Soft] = {[this](int amount) { return runtimeCurrencyDataService->HasSC(amount); },
                                              [this](int amount) { runtimeCurrencyDataService->SpendSC(amount); },
                                              Constants::PANEL_ID_OUT_OF_GOLD};
}

void CrewHireService::HireWithCurrency(Ref<RuntimePlayerCrewMemberData> playerCrewMember, Vector3 xpStartPosition,
                                       const Action<>& onHire) {
    const Ref<CrewMemberData> data = GetCrewMemberData(playerCrewMember->id);
    // A currency without an entry in the constructor makes at() throw, so a new CurrencyType for
    // hires needs one there.
    const CrewCurrencyInfo& currency = currencyDataByType.at(data->currencyType);
    if (!currency.hasCurrencyCallback(data->hiringCost)) {
        OpenOutOfCurrencyPanel(currency.noCurrencyViewId, data->objectId);
        return;
    }
    // The charge hangs on the result: a pirate who is the player's already yields false and costs
    // nothing. XP and onHire are part of Hire, so both come before the money is taken.
    if (Hire(playerCrewMember, data, xpStartPosition, onHire)) {
        currency.spendCurrencyCallback(data->hiringCost);
        AnalyticTracker::TrackSpendCurrency(data->currencyType, "crew", data->hiringCost, data->objectId,
                                            data->objectId);
    }
}

bool CrewHireService::Hire(Ref<RuntimePlayerCrewMemberData> playerCrewMember, const Ref<CrewMemberData>& crewMemberData,
                           Vector3 xpStartPosition, const Action<>& onHire) {
    if (!AddToCrew(playerCrewMember)) {
        return false;
    }
    AddPirateXpCommand(crewMemberData, xpStartPosition);
    Invoke(onHire);
    return true;
}

bool CrewHireService::AddToCrew(const Ref<RuntimePlayerCrewMemberData>& playerCrewMember) {
    const Ref<RuntimeCrewData> crew = runtimeCrewDataService->GetRuntimeCrewData();
    // Only the list of available crew decides who counts as hired. Being discovered or new is not
    // enough.
    if (crew->IsCrewMemberAvailable(playerCrewMember)) {
        return false;
    }
    AnalyticTracker::TrackCrew("hire", playerCrewMember->id, "island", "");
    crew->availableCrewMembers.push_back(playerCrewMember);
    // A pirate may be new before being hired: CrewService has a way of creating one that fills the
    // discovered and new lists only. The check keeps such a pirate from being listed twice.
    if (!crew->IsNewCrewMember(playerCrewMember)) {
        crew->newCrewMembers.push_back(playerCrewMember);
    }
    TaskEvents::Dispatch(TaskType::HireCrew, playerCrewMember->id);
    return true;
}

void CrewHireService::AddPirateXpCommand(const Ref<CrewMemberData>& crewMemberData, Vector3 xpStartPosition) {
    // A reward of zero sends no command at all.
    if (crewMemberData->hireRewardXp > 0) {
        commandSystem->Execute({}, CommandRecords::AddXp(crewMemberData->hireRewardXp, crewMemberData->objectId),
                               xpStartPosition, nullptr);
    }
}

// Gold and gems share one presenter type; the view id picks the panel. The pirate's id is passed
// along, and nothing more happens if no panel opens.
void CrewHireService::OpenOutOfCurrencyPanel(const std::string& view, const std::string& crewMemberObjectId) {
    if (const auto panel = guiService->OpenPanelView<NoCurrencyConfirmationPanelViewPresenter>(view)) {
        panel->SetData("crew_info_management_panel", crewMemberObjectId);
    }
}

Ref<CrewMemberData> CrewHireService::GetCrewMemberData(const std::string& crewMemberObjectId) {
    return dataProvider->GetCrewMemberData(crewMemberObjectId);
}

}  // namespace brinehold
