#pragma once

#include <string>
#include <vector>

#include "data/records/enums/EquipmentSpecialtyType.h"
#include "platform/core/Ref.h"
#include "platform/inject/Injected.h"
#include "platform/scene/Script.h"

namespace brinehold {

class Button;
class CrewManagementPanelViewPresenter;
class DataProviderSystem;
class EquipmentManagementPanelViewPresenter;
class FigureheadManagementPanelViewPresenter;
class GameEntity;
class GridService;
class GUIService;
class ManagementPanelTabViewPresenter;
class RpsStatViewPresenter;
class RuntimeCrewDataService;
class RuntimeProgressionDataService;
class RuntimeShipDataService;
class StatViewPresenter;
class Text;
struct ArmorData;
struct WeaponData;

enum class ManagementTabState { unspecified = 0, crew = 1, equipment = 2, figurehead = 3 };

/// The screen on which the player fits out the ship: the crew, the guns and armour, and the figurehead, each on a tab,
/// over the ship's strength and statistics. Whoever opens it first changes the state that shows it and then calls one
/// of the three entry operations; closing returns to where it was opened from.
class ManagementPanelViewPresenter : public Script {
public:
    void Setup(bool reopenPreviousState, const std::string& previousStateId, ManagementTabState tabState);
    /// A crew member has come aboard and lifted the crew's tier.
    void ShowTierUpAnimation();
    void ShowEquipmentInfo(const Ref<GameEntity>& entity);

    /// The strength, the six boosts and the three specialties, from the records as they stand.
    void SetupShipStats();
    void SetupRPSStats();
    float GetWeaponDamage(EquipmentSpecialtyType equipmentSpecialty, const WeaponData& weaponData, int level);
    float GetArmorDamage(EquipmentSpecialtyType equipmentSpecialty, const ArmorData& armorData, int level);
    void CleanUp();

    ManagementTabState ActiveTabState() const { return activeTabState; }
    Handle<CrewManagementPanelViewPresenter> CrewTab() const;
    Handle<EquipmentManagementPanelViewPresenter> EquipmentTab() const;
    Handle<FigureheadManagementPanelViewPresenter> FigureheadTab() const;

private:
    void Awake() override;

    Routine DelayedSetup(ManagementTabState tabState);
    Routine DelayedOpen(ManagementTabState tabState, std::function<void()> then);
    Routine SwitchTab(ManagementTabState tabState);
    void ShowTab(ManagementTabState tabState);
    ManagementTabState ChooseTab() const;
    void UpdateTabStates();
    bool HasFigureheadHolder() const;

    void OnCloseButton();
    void OnShipRPSStatsInfoButton();
    void OnCrewManagementTab();
    void OnEquipmentManagementTab();
    void OnFigureheadManagementTab();

    Handle<StatViewPresenter> CreateStatViewPresenter();
    Handle<RpsStatViewPresenter> CreateRPSStatViewPresenter();

    Child<Button> closeButton{this, "closeButton"};
    Child<Text> shipStrengthText{this, "shipStrengthText"};
    Child<Node> shipStatsContainerTransform{this, "shipStatsContainerTransform"};
    Child<Node> shipRPSStatsContainerTransform{this, "shipRPSStatsContainerTransform"};
    Child<Button> shipRPSStatsInfoButton{this, "shipRPSStatsInfoButton"};
    Child<CrewManagementPanelViewPresenter> crewManagementPanelViewPresenter{this, "crewManagementPanelViewPresenter"};
    Child<EquipmentManagementPanelViewPresenter> equipmentManagementPanelViewPresenter{
        this, "equipmentManagementPanelViewPresenter"};
    Child<FigureheadManagementPanelViewPresenter> figureheadManagementPanelViewPresenter{
        this, "figureheadManagementPanelViewPresenter"};
    Child<ManagementPanelTabViewPresenter> crewManagementPanelTabViewPresenter{this,
                                                                               "crewManagementPanelTabViewPresenter"};
    Child<ManagementPanelTabViewPresenter> equipmentManagementPanelTabViewPresenter{
        this, "equipmentManagementPanelTabViewPresenter"};
    Child<ManagementPanelTabViewPresenter> figureheadManagementPanelTabViewPresenter{
        this, "figureheadManagementPanelTabViewPresenter"};

    Injected<RuntimeProgressionDataService> runtimeProgressionDataService;
    Injected<RuntimeCrewDataService> runtimeCrewDataService;
    Injected<RuntimeShipDataService> runtimeShipDataService;
    Injected<DataProviderSystem> dataProviderSystem;
    Injected<GridService> gridService;
    Injected<GUIService> guiService;

    ManagementTabState activeTabState = ManagementTabState::unspecified;
    bool reopenPreviousState = false;
    std::string previousStateId;
    std::vector<Handle<StatViewPresenter>> statViewPresenters;
    std::vector<Handle<RpsStatViewPresenter>> rpsStatViewPresenters;
};

}  // namespace brinehold
