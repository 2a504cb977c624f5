/*
 * Drives the hire card of a pirate and, in CrewFusionHUD, turns the setup of a HUD into the
 * opening of a panel. CrewHUD works from the id of the entity's current state: Setup and UpdateHUD
 * both reach UpdateView, which returns early when that id equals previousState. A hire goes out
 * through CrewHireService and comes back in OnHire, which places the pirate by the space left on
 * the ship. previousState and the two lists of created rows belong together, and RemoveRows resets
 * them as one.
 */
#include "island_hud/crew/CrewHUDs.h"

#include <string>

#include "analytics/AnalyticTracker.h"
#include "analytics/errors/ErrorReporting.h"
#include "app/base/constants/ScreenIds.h"
#include "app/base/constants/TemplateIds.h"
#include "app/base/constants/WorldIds.h"
#include "app/base/sprites/SpriteAtlasService.h"
#include "app/base/utils/NodeExtensions.h"
#include "commands/utilities/GameUtils.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/crew/CrewMemberData.h"
#include "data/records/enums/CrewState.h"
#include "data/records/island/GridObjectData.h"
#include "data/records/save/RuntimeCrewData.h"
#include "data/records/save/RuntimePlayerCrewMemberData.h"
#include "data/runtime/CrewXPTierSystem.h"
#include "data/runtime/RuntimeCrewDataService.h"
#include "data/runtime/RuntimeShipDataService.h"
#include "entities/GameEntity.h"
#include "entities/components/CrewComponents.h"
#include "entities/factory/FactoryGUI.h"
#include "island/crew/CrewFSMProvider.h"
#include "island/crew/CrewHireService.h"
#include "island/crew/CrewService.h"
#include "island/fsm/FSMSystem.h"
#include "island/fsm/IFSM.h"
#include "island/selection/ObjectSelectorHUDSystem.h"
#include "management_ui/crew/CrewCardBoostInfoViewPresenter.h"
#include "management_ui/shell/ManagementPanelViewPresenter.h"
#include "platform/core/Numbers.h"
#include "platform/scene/Node.h"
#include "platform/scene/templates/ScriptRegistry.h"
#include "platform/widgets/Localization.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/controls/Button.h"
#include "progression/tutorial/TutorialService.h"
#include "ui/gui/GUIService.h"
#include "ui/panel_ids/management_panel.h"
#include "ui/widgets/PriceFill.h"

namespace brinehold {

REGISTER_SCRIPT(CrewHUD);
REGISTER_SCRIPT(CrewFusionHUD);

void CrewHUD::Awake() {
    HUD_Object::Awake();
    crewBoostInfoViewPresenters.clear();
    crewEvolvableItemViewPresenters.clear();
    previousState = -1;
    hireButton->onClick.Add(this, [this] { Hire(); });
}

Ref<CrewMemberData> CrewHUD::CrewMemberRecord() const {
    return entity ? dataProviderSystem->GetCrewMemberData(entity->objectId()) : nullptr;
}

// Looks the pirate up among the discovered crew by object id and unique id together. The result
// can be null, and both callers allow for that.
Ref<RuntimePlayerCrewMemberData> CrewHUD::PlayerCrewMember() const {
    return entity ? runtimeCrewDataService->GetRuntimeCrewData()->GetDiscoveredCrewMember(entity->objectId(),
                                                                                          entity->uniqueId())
                  : nullptr;
}

void CrewHUD::Setup(const std::string& hudId, const Ref<GameEntity>& owner) {
    HUD_Object::Setup(hudId, owner);
    // Forgetting the last state forces a redraw when the HUD is set up for another pirate in the
    // same state.
    previousState = -1;
    UpdateView();
}

void CrewHUD::UpdateHUD() {
    HUD_Object::UpdateHUD();
    UpdateView();
}

// Rows are switched off and their handles dropped, so the next card asks CreateComponent for its
// rows again. A handle that has gone null is skipped. Because previousState is reset here,
// UpdateView has to store the new state after this call, not before it.
void CrewHUD::RemoveRows() {
    for (const auto& row : crewBoostInfoViewPresenters) {
        if (row) {
            row->GetNode().SetActive(false);
        }
    }
    for (const auto& item : crewEvolvableItemViewPresenters) {
        if (item) {
            item->GetNode().SetActive(false);
        }
    }
    crewBoostInfoViewPresenters.clear();
    crewEvolvableItemViewPresenters.clear();
    previousState = -1;
}

void CrewHUD::UpdateView() {
    // Without a current state the card is left as it is, and a later update tries again.
    if (!entity || !entity->hasFSM() || !entity->fSM().currenState) {
        return;
    }
    const int state = entity->fSM().currenState->id;
    if (state == previousState) {
        return;
    }
    RemoveRows();
    previousState = state;
    if (state == static_cast<int>(CrewState::SelectedNotHired)) {
        ShowSelectedNotHired();
    } else if (state == static_cast<int>(CrewState::IdleNotHired)) {
        selectedNotHiredStateSceneObject->SetActive(false);
        idleNotHiredStateSceneObject->SetActive(true);
    } else {
        RemoveRows();
        selectedNotHiredStateSceneObject->SetActive(false);
        idleNotHiredStateSceneObject->SetActive(false);
        // Neither look is shown in other states, so there is no layout to rebuild.
        return;
    }
    if (const Handle<RectTransform> layout = Container->GetScript<RectTransform>()) {
        layout->RebuildLayout();
    }
}

// Fills the card from two sources: the record gives banner, stars, mergeable items and price,
// while the player's entry gives name, age and skills. Without a record the card node is on but
// unfilled; without an entry the name and age are blank and no skill rows are added.
void CrewHUD::ShowSelectedNotHired() {
    const Ref<CrewMemberData> record = CrewMemberRecord();
    const Ref<RuntimePlayerCrewMemberData> member = PlayerCrewMember();
    selectedNotHiredStateSceneObject->SetActive(true);
    idleNotHiredStateSceneObject->SetActive(false);
    if (!record) {
        return;
    }
    // Hard currency makes a pirate premium, and any other type is drawn as soft. The same flag
    // picks the banner, the hire node and the currency icon below.
    const bool premium = record->currencyType == CurrencyType::Hard;
    CommonBannerSceneObject->SetActive(!premium);
    PremiumBannerSceneObject->SetActive(premium);
    nameText->SetText(member ? member->name : "");
    ageText->SetText(member ? std::to_string(member->age) + " " + Localization::Translate("Crew/Age") : "");
    harvesterIconSceneObject->SetActive(record->canHarvest);
    const bool evolves = !record->mergeables.empty();
    evolverIconSceneObject->SetActive(evolves);
    canEvolveSceneObject->SetActive(evolves);
    // A fractional level counts as one more star: 2.5 is passed on as 3.
    ExtensionMethods::ShowFirst(starSceneObjects, Numbers::CeilToInt(record->starLevel));
    if (member) {
        for (const std::string& skillId : member->skills) {
            const auto row =
                GameUtils::CreateComponent(*dataProviderSystem, Constants::TEMPLATE_CREW_BOOST_INFO_COMPONENT,
                                           skillsContainerTransform)
                    ->GetScript<CrewBoostInfoViewPresenter>();
            row->Setup(dataProviderSystem->GetCrewSkill(skillId), member);
            crewBoostInfoViewPresenters.push_back(row);
        }
    }
    for (const std::string& objectId : record->mergeables) {
        const Ref<GridObjectData> item = dataProviderSystem->GetGridObjectData(objectId);
        const auto icon =
            GameUtils::CreateComponent(*dataProviderSystem, Constants::TEMPLATE_CREW_EVOLVABLE_ITEM_COMPONENT,
                                       canEvolveItemsContainerTransform)
                ->GetScript<CrewEvolvableItemViewPresenter>();
        // An object without a record falls back to its own id as the sprite name.
        icon->Setup(spriteAtlasService->GetSprite(item ? item->icon : objectId));
        crewEvolvableItemViewPresenters.push_back(icon);
    }
    softCurrencyHireSceneObject->SetActive(!premium);
    hardCurrencyHireSceneObject->SetActive(premium);
    // A free pirate shows neither a cost nor a currency icon, while the hire node for its currency
    // stays on.
    const bool priced = record->hiringCost > 0;
    softCurrencyIconSceneObject->SetActive(priced && !premium);
    hardCurrencyIconSceneObject->SetActive(priced && premium);
    WearPriceFill(*hireButton, record->currencyType);
    hireCostText->GetNode().SetActive(priced);
    hireCostText->SetText(std::to_string(record->hiringCost));
}

void CrewHUD::Hire() {
    const Ref<RuntimePlayerCrewMemberData> member = PlayerCrewMember();
    if (!entity || !member) {
        return;
    }
    // The callback carries its own pirate and member, because this HUD may be set up for another
    // pirate before it runs.
    const Ref<GameEntity> pirate = entity;
    crewHireService->HireWithCurrency(member, pirate->HUDPivot(),
                                      Owner(this).Bind([this, pirate, member] { OnHire(pirate, member); }));
}

void CrewHUD::OnHire(const Ref<GameEntity>& pirate, const Ref<RuntimePlayerCrewMemberData>& member) {
    tutorialService->Notify("crew_hire");
    // With no space left the pirate is destroyed on its way to the collection, so that path has no
    // card to refresh.
    if (runtimeCrewDataService->GetRuntimeCrewData()->AvailableSpacesOnShip() < 1) {
        AddCrewToCollection(pirate);
        return;
    }
    AddCrewToShip(pirate, member);
    // The redraw applies if the card still belongs to the hired pirate; otherwise it would be
    // another pirate's view.
    if (entity == pirate) {
        UpdateView();
    }
}

void CrewHUD::AddCrewToShip(const Ref<GameEntity>& pirate, const Ref<RuntimePlayerCrewMemberData>& member) {
    fsmSystem->SendEvent(pirate, "hire", *crewFSMProvider);
    // The member joins the active list before the boosts and the tier are refreshed, so both calls
    // run with the new pirate already aboard.
    runtimeCrewDataService->GetRuntimeCrewData()->activeCrewMembers.push_back(member);
    runtimeShipDataService->UpdateShipBoosts(ShipBoostUpdateType::CrewAdded);
    if (crewXPTierSystem->RefreshCrewTier()) {
        // The panel is opened first because the tier animation plays on its view; if no view comes
        // back the animation is left out.
        guiService->ChangeState(Constants::GUI_STATE_ID_MANAGEMENT_PANEL_STATE);
        if (const auto management =
                guiService->GetPanelView<ManagementPanelViewPresenter>(Constants::PANEL_ID_MANAGEMENT_PANEL)) {
            management->ShowTierUpAnimation();
        }
    }
    AnalyticTracker::TrackCrew("add_crew_to_ship", member->id, "", "");
}

void CrewHUD::AddCrewToCollection(const Ref<GameEntity>& pirate) {
    // A pirate that is already disabled gets no text, no joining display and no second Destroy.
    if (!pirate->isEnabled()) {
        return;
    }
    factoryGUI->DisplayFloatingTextWorldPos(Constants::TEXT_HIRED, pirate->position());
    if (const Ref<CrewMemberData> record = dataProviderSystem->GetCrewMemberData(pirate->objectId())) {
        crewService->ShowJoining(*record, pirate->position());
    }
    // This comes last because the text and the joining display both read the pirate's position.
    pirate->Destroy();
}

// This HUD acts as soon as it is set up, so the type is checked first: an object of another type
// is reported and opens nothing. The owner must not be null, since its type is read straight away.
void CrewFusionHUD::Setup(const std::string& hudId, const Ref<GameEntity>& owner) {
    HUD_Object::Setup(hudId, owner);
    if (entity->typeId() != Constants::CREW_FUSION_TYPE_ID) {
        ErrorReporting::RecordException("Crew Fusion: HUD Setup", "Entity with object id: " + entity->objectId() +
                                                                      " is wrongly assigned to the crew fusion hud.");
        return;
    }
    AnalyticTracker::TrackCrewFuseBuildingClicked();
    // The building goes back to its idle HUD before the panel opens, so its selected HUD is not
    // left up behind it.
    objectSelectorHUDSystem->ShowIdleHUDForEntity(entity);
    guiService->ChangeState(Constants::GUI_STATE_ID_CREW_FUSION_PANEL);
}

}  // namespace brinehold
