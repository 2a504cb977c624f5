/*
 * Runs the ship management screen: three tab panels, one shown at a time, with statistics shared
 * by all of them. The entry operations open a loading cover and start a routine that waits
 * briefly, refreshes the statistics, sets activeTabState, builds that tab and closes the cover. A
 * press on a tab button starts a similar routine, which first clears the list of new pieces or
 * crew of the tab being left. activeTabState ties these together, since it decides which panel is
 * shown and which list is cleared. Changes reported by the tabs rebuild the statistics while the
 * screen is open.
 */
#include "management_ui/shell/ManagementPanelViewPresenter.h"

#include <array>
#include <utility>

#include "app/base/constants/ScreenIds.h"
#include "app/base/constants/TemplateIds.h"
#include "app/base/constants/WorldIds.h"
#include "commands/utilities/GameUtils.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/combat/ArmorData.h"
#include "data/records/combat/WeaponData.h"
#include "data/records/config/CrewSkillSettings.h"
#include "data/records/enums/CrewSkillType.h"
#include "data/records/equipment/EquipmentData.h"
#include "data/records/save/RuntimeCrewData.h"
#include "data/records/save/RuntimeShipData.h"
#include "data/runtime/RuntimeCrewDataService.h"
#include "data/runtime/RuntimeShipDataService.h"
#include "entities/GameEntity.h"
#include "entities/components/GridComponents.h"
#include "island/grid/GridService.h"
#include "management_ui/crew/CrewManagementPanelViewPresenter.h"
#include "management_ui/equipment/EquipmentManagementPanelViewPresenter.h"
#include "management_ui/figurehead/FigureheadManagementPanelViewPresenter.h"
#include "management_ui/shell/ManagementPanelTabViewPresenter.h"
#include "management_ui/stats/RpsStatViewPresenter.h"
#include "management_ui/stats/ShipStatistics.h"
#include "management_ui/stats/StatViewPresenter.h"
#include "platform/async/Waits.h"
#include "platform/core/Format.h"
#include "platform/core/Numbers.h"
#include "platform/scene/templates/ScriptRegistry.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/controls/Button.h"
#include "ui/gui/GUIService.h"
#include "ui/panel_ids/equipment_info_panel.h"
#include "ui/panel_ids/loading.h"
#include "ui/panel_ids/loading_opaque.h"

namespace brinehold {

REGISTER_SCRIPT(ManagementPanelViewPresenter);

namespace {

/// The loading cover stays this long, so that a tab is built behind it.
constexpr double CoverWait = 0.04;

}  // namespace

// The three tab getters are defined here because the header only forward-declares the panel types.
Handle<CrewManagementPanelViewPresenter> ManagementPanelViewPresenter::CrewTab() const {
    return crewManagementPanelViewPresenter;
}

Handle<EquipmentManagementPanelViewPresenter> ManagementPanelViewPresenter::EquipmentTab() const {
    return equipmentManagementPanelViewPresenter;
}

Handle<FigureheadManagementPanelViewPresenter> ManagementPanelViewPresenter::FigureheadTab() const {
    return figureheadManagementPanelViewPresenter;
}

void ManagementPanelViewPresenter::Awake() {
    closeButton->onClick.Add(this, [this] { OnCloseButton(); });
    shipRPSStatsInfoButton->onClick.Add(this, [this] { OnShipRPSStatsInfoButton(); });
    // Whichever panel reports a change, the whole statistics block is rebuilt rather than
    // adjusted.
    crewManagementPanelViewPresenter->AddOnActiveCrewChangedHandler(this, "SetupShipStats",
                                                                    [this] { SetupShipStats(); });
    equipmentManagementPanelViewPresenter->AddOnActiveCrewChangedHandler(this, "SetupShipStats",
                                                                         [this] { SetupShipStats(); });
    figureheadManagementPanelViewPresenter->AddOnActiveFigureheadChangedHandler(this, "SetupShipStats",
                                                                                [this] { SetupShipStats(); });
    // Owner and name together identify a handler, so adding the same pair to one button again
    // would change nothing.
    crewManagementPanelTabViewPresenter->AddSelectHandler(this, "OnCrewManagementTab",
                                                          [this] { OnCrewManagementTab(); });
    equipmentManagementPanelTabViewPresenter->AddSelectHandler(this, "OnEquipmentManagementTab",
                                                               [this] { OnEquipmentManagementTab(); });
    figureheadManagementPanelTabViewPresenter->AddSelectHandler(this, "OnFigureheadManagementTab",
                                                                [this] { OnFigureheadManagementTab(); });
    // Until one of the entry routines has run, no tab counts as shown.
    activeTabState = ManagementTabState::unspecified;
}

// The cover opens at once, while the real work waits in DelayedSetup. Passing unspecified as the
// tab leaves the choice to ChooseTab, and `previousState` matters only when `reopen` is true.
void ManagementPanelViewPresenter::Setup(bool reopen, const std::string& previousState, ManagementTabState tabState) {
    reopenPreviousState = reopen;
    previousStateId = previousState;
    guiService->OpenPanelView(Constants::PANEL_ID_LOADING);
    StartRoutine(DelayedSetup(tabState));
}

void ManagementPanelViewPresenter::ShowTierUpAnimation() {
    // An earlier opening from the fusion screen must not send this one back there.
    reopenPreviousState = false;
    guiService->OpenPanelView(Constants::PANEL_ID_LOADING);
    // The animation is handed over as a callback, because it has to wait until the crew tab is set
    // up and the cover is closed.
    StartRoutine(
        DelayedOpen(ManagementTabState::crew, [this] { crewManagementPanelViewPresenter->ShowTierUpAnimation(); }));
}

void ManagementPanelViewPresenter::ShowEquipmentInfo(const Ref<GameEntity>& entity) {
    reopenPreviousState = false;
    guiService->OpenPanelView(Constants::PANEL_ID_LOADING);
    // The lambda keeps its own Ref to the entity, since the caller's reference may be gone by the
    // time the wait ends.
    StartRoutine(DelayedOpen(ManagementTabState::equipment,
                             [this, entity] { equipmentManagementPanelViewPresenter->SetupEquipmentInfo(entity); }));
}

Routine ManagementPanelViewPresenter::DelayedSetup(ManagementTabState tabState) {
    co_await WaitRealSeconds(CoverWait);
    SetupShipStats();
    // The choice is made after the wait, from the records as they stand then.
    activeTabState = tabState == ManagementTabState::unspecified ? ChooseTab() : tabState;
    ShowTab(activeTabState);
    guiService->ClosePanelView(Constants::PANEL_ID_LOADING, /*refreshPanels=*/true);
}

// `then` is taken by value: the routine resumes after its caller has returned, when a reference to
// the caller's temporary would dangle.
Routine ManagementPanelViewPresenter::DelayedOpen(ManagementTabState tabState, std::function<void()> then) {
    co_await WaitRealSeconds(CoverWait);
    SetupShipStats();
    activeTabState = tabState;
    ShowTab(activeTabState);
    guiService->ClosePanelView(Constants::PANEL_ID_LOADING, /*refreshPanels=*/true);
    // Comes last, so that it acts on a tab that is already built and uncovered.
    then();
}

// The panels and buttons take their look from activeTabState, while `tabState` picks the panel to
// build. Callers therefore set the member first and pass the same value.
void ManagementPanelViewPresenter::ShowTab(ManagementTabState tabState) {
    // Switches the chosen panel on before its Setup is called.
    UpdateTabStates();
    switch (tabState) {
        case ManagementTabState::crew:
            crewManagementPanelViewPresenter->Setup();
            break;
        case ManagementTabState::equipment:
            equipmentManagementPanelViewPresenter->Setup();
            break;
        case ManagementTabState::figurehead:
            figureheadManagementPanelViewPresenter->Setup();
            break;
        case ManagementTabState::unspecified:
            break;
    }
}

// New crew members come first, then new figureheads if the ship has a holder for them, and
// equipment is the fallback. With no new crew and two new figureheads, the figurehead tab opens if
// there is a holder, and the equipment tab if there is none.
ManagementTabState ManagementPanelViewPresenter::ChooseTab() const {
    if (!runtimeCrewDataService->GetRuntimeCrewData()->newCrewMembers.empty()) {
        return ManagementTabState::crew;
    }
    if (!HasFigureheadHolder() || runtimeShipDataService->GetRuntimeShipData()->NewFigureheads.empty()) {
        return ManagementTabState::equipment;
    }
    return ManagementTabState::figurehead;
}

// The grid is asked on each call and nothing is stored, so the answer follows changes to the
// ship's tiles.
bool ManagementPanelViewPresenter::HasFigureheadHolder() const {
    return !gridService->GetAllCellsWithTypeId(Constants::TILE_FIGUREHEAD_ID).empty();
}

// With activeTabState at unspecified, all three panels are hidden and no button looks active.
void ManagementPanelViewPresenter::UpdateTabStates() {
    crewManagementPanelViewPresenter->SetActive(activeTabState == ManagementTabState::crew);
    equipmentManagementPanelViewPresenter->SetActive(activeTabState == ManagementTabState::equipment);
    figureheadManagementPanelViewPresenter->SetActive(activeTabState == ManagementTabState::figurehead);
    const auto look = [this](ManagementTabState tab) {
        return activeTabState == tab ? ManagementTabSelectedState::active : ManagementTabSelectedState::inactive;
    };
    crewManagementPanelTabViewPresenter->Setup(look(ManagementTabState::crew));
    equipmentManagementPanelTabViewPresenter->Setup(look(ManagementTabState::equipment));
    // A missing holder outweighs activeTabState: the button then shows as locked in either case.
    figureheadManagementPanelTabViewPresenter->Setup(HasFigureheadHolder() ? look(ManagementTabState::figurehead)
                                                                           : ManagementTabSelectedState::locked);
}

void ManagementPanelViewPresenter::OnCrewManagementTab() {
    StartRoutine(SwitchTab(ManagementTabState::crew));
}

void ManagementPanelViewPresenter::OnEquipmentManagementTab() {
    StartRoutine(SwitchTab(ManagementTabState::equipment));
}

void ManagementPanelViewPresenter::OnFigureheadManagementTab() {
    // A locked button already refuses presses; this check holds the tab shut without relying on
    // that.
    if (figureheadManagementPanelTabViewPresenter->CurrentState() == ManagementTabSelectedState::locked) {
        return;
    }
    StartRoutine(SwitchTab(ManagementTabState::figurehead));
}

// Unlike the entry routines, this one leaves the statistics as they are and covers the screen with
// the opaque loading panel.
Routine ManagementPanelViewPresenter::SwitchTab(ManagementTabState tabState) {
    guiService->OpenPanelView(Constants::PANEL_ID_LOADING_OPAQUE);
    co_await WaitRealSeconds(CoverWait);
    // activeTabState still names the tab being left, so this has to come before the assignment
    // below. Going from crew to equipment empties newCrewMembers but leaves the new equipment
    // listed until that tab is left in turn.
    switch (activeTabState) {
        case ManagementTabState::figurehead:
            runtimeShipDataService->CleanUpNewFigureheads();
            break;
        case ManagementTabState::equipment:
            runtimeShipDataService->CleanUpNewEquipment();
            break;
        case ManagementTabState::crew:
            runtimeCrewDataService->GetRuntimeCrewData()->newCrewMembers.clear();
            break;
        case ManagementTabState::unspecified:
            break;
    }
    activeTabState = tabState;
    ShowTab(activeTabState);
    guiService->ClosePanelView(Constants::PANEL_ID_LOADING_OPAQUE, /*refreshPanels=*/true);
}

void ManagementPanelViewPresenter::OnCloseButton() {
    // All three panels are cleaned up, whichever is shown, as the player may have visited several.
    crewManagementPanelViewPresenter->CleanUp();
    equipmentManagementPanelViewPresenter->CleanUp();
    figureheadManagementPanelViewPresenter->CleanUp();
    runtimeCrewDataService->GetRuntimeCrewData()->newCrewMembers.clear();
    runtimeShipDataService->CleanUpNewEquipment();
    // The stored state counts only after a Setup with `reopen` true. The other two entry
    // operations reset the flag, so closing then leads to the level HUD.
    guiService->ChangeState(reopenPreviousState ? previousStateId : Constants::GUI_STATE_ID_LEVEL_HUD);
}

void ManagementPanelViewPresenter::OnShipRPSStatsInfoButton() {
    guiService->OpenPanelView(Constants::PANEL_EQUIPMENT_INFO);
}

// SetupShipStats calls this first, so that the cells of the last refresh are released before new
// ones are made.
void ManagementPanelViewPresenter::CleanUp() {
    GameUtils::ReleaseComponents(statViewPresenters);
    GameUtils::ReleaseComponents(rpsStatViewPresenters);
}

Handle<StatViewPresenter> ManagementPanelViewPresenter::CreateStatViewPresenter() {
    const Handle<StatViewPresenter> cell =
        GameUtils::CreateComponent(*dataProviderSystem, Constants::TEMPLATE_STAT_COMPONENT, shipStatsContainerTransform)
            ->GetScript<StatViewPresenter>();
    // Kept in the list so that CleanUp can find the cell and release it.
    statViewPresenters.push_back(cell);
    return cell;
}

// Works like CreateStatViewPresenter, but the specialty cells have a template, a container and a
// list of their own.
Handle<RpsStatViewPresenter> ManagementPanelViewPresenter::CreateRPSStatViewPresenter() {
    const Handle<RpsStatViewPresenter> cell =
        GameUtils::CreateComponent(*dataProviderSystem, Constants::TEMPLATE_RPS_STAT_COMPONENT,
                                   shipRPSStatsContainerTransform)
            ->GetScript<RpsStatViewPresenter>();
    rpsStatViewPresenters.push_back(cell);
    return cell;
}

void ManagementPanelViewPresenter::SetupShipStats() {
    CleanUp();
    // The strength is brought up to date before it is read for the text below.
    runtimeShipDataService->UpdateShipStrength();
    const Ref<RuntimeShipData> ship = runtimeShipDataService->GetRuntimeShipData();
    shipStrengthText->SetText(ToText(ship->ShipStrength));
    // The order here is the order in which the cells are created. Hit points have a text function
    // of their own, while the other five values are written as percentages.
    const std::array<std::pair<CrewSkillType, std::string>, 6> rows{{
        {CrewSkillType::Hp, ShipStatistics::BoostedHpText(*ship)},
        {CrewSkillType::MovementSpeed, ShipStatistics::PercentageText(ship->SpeedPercentageBoost)},
        {CrewSkillType::LifeSteal, ShipStatistics::PercentageText(ship->LifeStealPercentageBoost)},
        {CrewSkillType::Damage, ShipStatistics::PercentageText(ship->WeaponPercentageBoost)},
        {CrewSkillType::Resist, ShipStatistics::PercentageText(ship->ArmorPercentageBoost)},
        {CrewSkillType::Reload, ShipStatistics::PercentageText(ship->ReloadTimePercentageBoost)},
    }};
    for (const auto& [type, value] : rows) {
        CreateStatViewPresenter()->Setup(dataProviderSystem->GetCrewSkillSettings(type), value);
    }
    SetupRPSStats();
}

// Sums damage and resistance by specialty over the equipped pieces, then makes one cell for each
// specialty that shows both sums.
void ManagementPanelViewPresenter::SetupRPSStats() {
    // Starting all three at zero gives each specialty a cell even when nothing of its kind is
    // mounted. It also provides the entries that `at` looks up below, so a further specialty would
    // have to be added here.
    OrderedMap<EquipmentSpecialtyType, float> damage{
        {EquipmentSpecialtyType::Blast, 0}, {EquipmentSpecialtyType::Impact, 0}, {EquipmentSpecialtyType::Pierce, 0}};
    OrderedMap<EquipmentSpecialtyType, float> resistance = damage;
    for (const Ref<GameEntity>& entity : gridService->GetAllEquippedEquipment()) {
        const Ref<EquipmentData> equipment = dataProviderSystem->GetEquipmentData(entity->objectId());
        // An entity without an equipment record adds nothing to either sum.
        if (!equipment) {
            continue;
        }
        // The level belongs to the mounted entity, whereas the weapon and armour records are
        // looked up by its object id.
        const int level = entity->gridEquipment().Level;
        if (equipment->type == EquipmentType::Weapon) {
            if (const Ref<WeaponData> weapon = dataProviderSystem->GetWeaponData(entity->objectId())) {
                damage.at(equipment->specialty) += GetWeaponDamage(equipment->specialty, *weapon, level);
            }
        } else if (const Ref<ArmorData> armor = dataProviderSystem->GetArmorData(entity->objectId())) {
            // Reached by pieces of any type other than Weapon, as long as an armour record exists
            // under their id.
            resistance.at(equipment->specialty) += GetArmorDamage(equipment->specialty, *armor, level);
        }
    }
    // The two maps have the same keys, since one began as a copy of the other, so each damage
    // entry finds its resistance.
    for (const auto& [specialty, value] : damage) {
        // Rounding is left to the end: two Blast weapons of 10.4 and 10.3 give 20.7 and show as
        // 21, where rounding each one first would give 20.
        CreateRPSStatViewPresenter()->Setup(specialty, Format("{0}", Numbers::RoundToInt(value)),
                                            Format("{0}", Numbers::RoundToInt(resistance.at(specialty))));
    }
}

// Supplies the ship's current record and leaves the formula to ShipStatistics.
float ManagementPanelViewPresenter::GetWeaponDamage(EquipmentSpecialtyType equipmentSpecialty,
                                                    const WeaponData& weaponData, int level) {
    return ShipStatistics::GetWeaponDamage(*runtimeShipDataService->GetRuntimeShipData(), equipmentSpecialty,
                                           weaponData, level);
}

// SetupRPSStats adds this result to the resistance side, not to the damage.
float ManagementPanelViewPresenter::GetArmorDamage(EquipmentSpecialtyType equipmentSpecialty,
                                                   const ArmorData& armorData, int level) {
    return ShipStatistics::GetArmorDamage(*runtimeShipDataService->GetRuntimeShipData(), equipmentSpecialty, armorData,
                                          level);
}

}  // namespace brinehold
