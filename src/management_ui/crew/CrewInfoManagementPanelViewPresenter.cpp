/*
 * Fills a detail view from the member that a given card carries, and turns its buttons into a
 * hire, a fusion or a change of screen. Setup stores the card, the member and the record in fields
 * that the button handlers read later, so it has to come before any tap. A hire goes out to the
 * hire service and returns through OnHire, which refreshes the view, tells the listeners, starts
 * the card's effect and closes. The other two ways out set or clear the fusion panel's target
 * before they change the GUI state.
 */
#include "management_ui/crew/CrewInfoManagementPanelViewPresenter.h"

#include "analytics/AnalyticTracker.h"
#include "app/base/constants/ScreenIds.h"
#include "app/base/constants/TemplateIds.h"
#include "app/base/sprites/SpriteAtlasService.h"
#include "app/base/utils/NodeExtensions.h"
#include "commands/utilities/GameUtils.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/crew/CrewMemberData.h"
#include "data/records/crew/CrewSkillData.h"
#include "data/records/island/GridObjectData.h"
#include "data/records/save/RuntimeCrewData.h"
#include "data/records/save/RuntimePlayerCrewMemberData.h"
#include "data/runtime/RuntimeCrewDataService.h"
#include "island/crew/CrewHireService.h"
#include "island/crew/CrewService.h"
#include "management_ui/crew/CrewCardBoostInfoViewPresenter.h"
#include "management_ui/crew/CrewCardViewPresenter.h"
#include "management_ui/fusion/FusionPanelViewPresenter.h"
#include "platform/core/Format.h"
#include "platform/core/Numbers.h"
#include "platform/scene/templates/ScriptRegistry.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Localization.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/controls/Button.h"
#include "ui/gui/GUIService.h"
#include "ui/panel_ids/crew_fusion_panel.h"
#include "ui/panel_ids/management_panel.h"

namespace brinehold {

REGISTER_SCRIPT(CrewInfoManagementPanelViewPresenter);

void CrewInfoManagementPanelViewPresenter::Awake() {
    backButton->onClick.Add(this, [this] { OnBackButton(); });
    crewCollectionButton->onClick.Add(this, [this] { OnCrewCollectionButton(); });
    softCurrencyHireButton->onClick.Add(this, [this] { OnCurrencyHire(); });
    hardCurrencyHireButton->onClick.Add(this, [this] { OnCurrencyHire(); });
    fuseCrewButton->onClick.Add(this, [this] { OnFuseCrewButton(); });
}

// Setup creates rows and cells anew each time, and a hire runs it again for the same member, so
// without this release every skill would be listed twice.
void CrewInfoManagementPanelViewPresenter::ClearCells() {
    GameUtils::ReleaseComponents(crewBoostInfoViewPresenters);
    GameUtils::ReleaseComponents(crewEvolvableItemViewPresenters);
}

// The card has to be valid and to carry a member, as both are read without a test. A missing
// record is allowed: it counts as no stars, no merging, no harvest, soft currency and a cost of
// zero.
void CrewInfoManagementPanelViewPresenter::Setup(const Card& card) {
    ClearCells();
    crewCardViewPresenter = card;
    playerCrewMember = card->GetPlayerCrewMember();
    crewMemberData = dataProviderSystem->GetCrewMemberData(playerCrewMember->id);
    nameText->SetText(playerCrewMember->name);
    const float stars = crewMemberData ? crewMemberData->starLevel : 0;
    // Rounds up, so a level of 2.5 lights three stars.
    ExtensionMethods::ShowFirst(starSceneObjects, Numbers::CeilToInt(stars));
    const bool evolves = crewMemberData && !crewMemberData->mergeables.empty();
    const bool harvests = crewMemberData && crewMemberData->canHarvest;
    if (crewMemberData) {
        crewImage->SetSprite(spriteAtlasService->GetSprite(crewMemberData->icon));
    }
    evolverIconSceneObject->SetActive(evolves);
    harvestedIconSceneObject->SetActive(harvests);
    // Stored descriptions are terms of the crew's category unless the catalogue knows them as they stand.
    const std::string& story = playerCrewMember->description;
    descriptionText->SetText(Localization::Translate(Localization::HasTerm(story) ? story : "Crew/" + story));
    for (const std::string& skillId : playerCrewMember->skills) {
        if (const Ref<CrewSkillData> skill = dataProviderSystem->GetCrewSkill(skillId)) {
            const auto row =
                GameUtils::CreateComponent(*dataProviderSystem, Constants::TEMPLATE_CREW_BOOST_INFO_COMPONENT,
                                           skillsContainerTransform)
                    ->GetScript<CrewBoostInfoViewPresenter>();
            row->Setup(skill, playerCrewMember);
            crewBoostInfoViewPresenters.push_back(row);
        }
    }
    canEvolveSceneObject->SetActive(evolves);
    // Merging takes precedence over harvesting: a member that does both shows both icons above,
    // but only the section for merging.
    canHarvestSceneObject->SetActive(!evolves && harvests);
    if (evolves) {
        for (const std::string& objectId : crewMemberData->mergeables) {
            const Ref<GridObjectData> object = dataProviderSystem->GetGridObjectData(objectId);
            const auto cell =
                GameUtils::CreateComponent(*dataProviderSystem, Constants::TEMPLATE_CREW_EVOLVABLE_ITEM_COMPONENT,
                                           canEvolveItemsContainerTransform)
                    ->GetScript<CrewEvolvableItemViewPresenter>();
            // An object that the data does not know still gets its cell, with no sprite in it.
            cell->Setup(object ? spriteAtlasService->GetSprite(object->icon) : nullptr);
            crewEvolvableItemViewPresenters.push_back(cell);
        }
    }
    const bool hired = runtimeCrewDataService->GetRuntimeCrewData()->IsCrewMemberAvailable(playerCrewMember);
    const bool hard = crewMemberData && crewMemberData->currencyType == CurrencyType::Hard;
    // At most one hire button shows, and neither does once the member is among the available crew.
    softCurrencyHireButton->SetActive(!hired && !hard);
    hardCurrencyHireButton->SetActive(!hired && hard);
    const int cost = crewMemberData ? crewMemberData->hiringCost : 0;
    softCurrencyHireCostText->SetText(ToText(cost));
    hardCurrencyHireCostText->SetText(ToText(cost));
    // A cost of zero hides the figure but leaves the button, so a free hire shows no "0".
    softCurrencyHireCostText->SetActive(cost > 0);
    hardCurrencyHireCostText->SetActive(cost > 0);
    fusionLevelText->SetText(CrewService::FormatFusionLevel(playerCrewMember->fusionLevel));
    fusionMaxLevelText->SetText(Format("{0}", crewService->GetMaxFusionLevel(Numbers::RoundToInt(stars))));
    // Fusing needs all three: a hired member, a level below the maximum and the feature unlocked.
    fuseCrewButton->SetActive(hired && !crewService->IsCrewAtMaxFusionLevel(playerCrewMember) &&
                              crewService->IsCrewFusionUnlocked());
}

// Both hire buttons come here, as the currency follows from the member. The rest of the work waits
// in OnHire, which the service gets as its callback.
void CrewInfoManagementPanelViewPresenter::OnCurrencyHire() {
    crewHireService->HireWithCurrency(playerCrewMember, GetNode().Position(), [this] { OnHire(); });
}

void CrewInfoManagementPanelViewPresenter::OnHire() {
    // A copy of the handle, so that the steps below keep to the hired card even if a listener sets
    // the panel up for another.
    const Card card = crewCardViewPresenter;
    Setup(card);
    // The listeners go before the effect: one of them sets the card up as hired, and every set-up
    // of a card switches the effect off.
    onHire.Invoke(card);
    if (card) {
        card->TriggerHireFX();
    }
    OnBackButton();
}

// Also the last step of a hire, so back listeners hear of every closing that passes here, and they
// hear it before the panel is hidden.
void CrewInfoManagementPanelViewPresenter::OnBackButton() {
    onBack.Invoke(crewCardViewPresenter);
    SetActive(false);
}

void CrewInfoManagementPanelViewPresenter::OnCrewCollectionButton() {
    if (const auto fusion = guiService->GetPanelView<FusionPanelViewPresenter>(Constants::PANEL_ID_CREW_FUSION)) {
        // Clears the target, so that a member chosen earlier does not linger in the fusion panel.
        fusion->SetTargetCrewFusionMember(nullptr);
    }
    guiService->ChangeState(Constants::GUI_STATE_ID_CREW_COLLECTION);
}

void CrewInfoManagementPanelViewPresenter::OnFuseCrewButton() {
    AnalyticTracker::TrackCrewFuseFromManagement();
    guiService->ClosePanelView(Constants::PANEL_ID_MANAGEMENT_PANEL, /*refreshPanels=*/true);
    if (const auto fusion = guiService->GetPanelView<FusionPanelViewPresenter>(Constants::PANEL_ID_CREW_FUSION)) {
        // The target is set before the state changes, so the fusion panel already has its member
        // when the GUI switches to it.
        fusion->SetTargetCrewFusionMember(playerCrewMember);
    }
    guiService->ChangeState(Constants::GUI_STATE_ID_CREW_FUSION_PANEL);
}

}  // namespace brinehold
