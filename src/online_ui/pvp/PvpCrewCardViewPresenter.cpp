/*
 * Shows one crew member as a card with two faces and lets a press on either face turn it to the
 * other. Both public setups go through Setup, which stores the member and its data, hides both
 * faces and clears the old skill rows; the caller then shows its own face and fills it. The stored
 * pair is what the buttons hand back, so a flip rebuilds the other face from the same member.
 */
#include "online_ui/pvp/PvpCrewCardViewPresenter.h"

#include <utility>

#include "analytics/AnalyticTracker.h"
#include "app/base/constants/TemplateIds.h"
#include "app/base/sprites/SpriteAtlasService.h"
#include "app/base/utils/NodeExtensions.h"
#include "commands/utilities/GameUtils.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/config/GameConfig.h"
#include "data/records/config/NamingConfig.h"
#include "data/records/crew/CrewMemberData.h"
#include "data/records/save/RuntimePlayerCrewMemberData.h"
#include "island/crew/CrewService.h"
#include "management_ui/crew/CrewCardBoostInfoViewPresenter.h"
#include "management_ui/crew/CrewCardViewPresenter.h"
#include "management_ui/crew/CrewRarity.h"
#include "platform/core/Numbers.h"
#include "platform/scene/templates/ScriptRegistry.h"

namespace brinehold {

REGISTER_SCRIPT(PvpCrewCardViewPresenter);

void PvpCrewCardViewPresenter::Awake() {
    // The screen name is read at the moment of the press, so SetupAnalyticsScreenName may be
    // called after Awake and still count.
    frontButton->onClick.Add(this, [this] {
        SetupBack(runtimePlayerCrewMemberData, crewMemberData);
        AnalyticTracker::SendUiEvent("pvp_crew_card_front", analyticsScreenName);
    });
    backButton->onClick.Add(this, [this] {
        SetupFront(runtimePlayerCrewMemberData, crewMemberData);
        AnalyticTracker::SendUiEvent("pvp_crew_card_back", analyticsScreenName);
    });
}

void PvpCrewCardViewPresenter::Setup(const Ref<RuntimePlayerCrewMemberData>& member, const Ref<CrewMemberData>& data) {
    // Rows are hidden on each setup, front or back, or turning the card repeatedly would pile up
    // skills in statsContainer.
    for (const Handle<CrewCardBoostInfoViewPresenter>& row : std::exchange(boostRows, {})) {
        if (row) {
            row->SetActive(false);
        }
    }
    runtimePlayerCrewMemberData = member;
    // Data that was passed in wins. Without a member the empty data stays, since there is no id to
    // look up; a member alone leads to the lookup.
    crewMemberData = data || !member ? data : dataProviderSystem->GetCrewMemberData(member->id);
    frontFace->SetActive(false);
    backFace->SetActive(false);
}

void PvpCrewCardViewPresenter::SetupFront(const Ref<RuntimePlayerCrewMemberData>& member,
                                          const Ref<CrewMemberData>& data) {
    Setup(member, data);
    frontFace->SetActive(true);
    if (!runtimePlayerCrewMemberData) {
        return;
    }
    if (crewMemberData) {
        crewImage->SetSprite(spriteAtlasService->GetSprite(crewMemberData->icon));
    }
    const Ref<NamingConfig> naming = dataProviderSystem->GetNamingConfig();
    nameText->SetText(naming ? CrewCardViewPresenter::DisplayName(naming->ladsDisplayNames, naming->lassesDisplayNames,
                                                                  runtimePlayerCrewMemberData->name)
                             : "");
    fusionLevelText->SetText(CrewService::FormatFusionLevel(runtimePlayerCrewMemberData->fusionLevel));
    // Missing data counts as 0 stars: no mark is lit, yet the frame still gets a colour, so none
    // lingers from an earlier member. A starLevel of 3 asks for the first three marks.
    const int stars = crewMemberData ? static_cast<int>(crewMemberData->starLevel) : 0;
    ExtensionMethods::ShowFirst(starMarks, stars);
    rarityFrame->color = CrewRarityColor(stars, dataProviderSystem->GetGameConfig().Get());
}

void PvpCrewCardViewPresenter::SetupBack(const Ref<RuntimePlayerCrewMemberData>& member,
                                         const Ref<CrewMemberData>& data) {
    Setup(member, data);
    backFace->SetActive(true);
    if (!runtimePlayerCrewMemberData) {
        return;
    }
    for (const std::string& skillId : runtimePlayerCrewMemberData->skills) {
        const Handle<CrewCardBoostInfoViewPresenter> row =
            GameUtils::CreateComponent(*dataProviderSystem, Constants::TEMPLATE_CREW_CARD_BOOST_INFO_COMPONENT,
                                       statsContainer)
                ->GetScript<CrewCardBoostInfoViewPresenter>();
        boostRows.push_back(row);
        row->Setup(dataProviderSystem->GetCrewSkill(skillId), runtimePlayerCrewMemberData);
    }
}

}  // namespace brinehold
