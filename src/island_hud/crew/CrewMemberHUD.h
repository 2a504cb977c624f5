#pragma once

#include <string>
#include <vector>

#include "entities/hud/HUD_Object.h"
#include "platform/inject/Injected.h"

namespace brinehold {

class Button;
class CommandSystem;
class CrewFSMProvider;
class CrewService;
class CrewXPTierSystem;
class DataProviderSystem;
class FSMSystem;
class FactoryGUI;
class GUIService;
class Image;
class RuntimeCrewDataService;
class RuntimeCurrencyDataService;
class RuntimeShipDataService;
class SpriteAtlasService;
class Text;
class TutorialService;
struct CrewMemberData;
enum class CrewState;

/// The look that the HUD shows while its pirate is in one state.
struct CrewHUDState {
    CrewState state;
    Handle<Node> enable;
};

/// The HUD of a pirate walking on an island: a look for each thing the pirate does, with their name, stars, age and
/// work, and, until hired, their price and the button that hires them.
class CrewMemberHUD : public HUD_Object {
public:
    static constexpr char ORIGIN_SCREEN[] = "crew_member_hud";

    void Setup(const std::string& hudId, const Ref<GameEntity>& owner) override;
    void CleanUp() override;
    void UpdateHUD() override;
    /// The name and price of a pirate for hire; at the tavern several stand close together.
    bool KeepsApart() const override;
    /// That plate is read before a pirate is hired, and tapped to open their card: under the screen's buttons, or in
    /// the margin about them, it steps out as a countdown does rather than lie on one or vanish.
    bool StepsOut() const override { return KeepsApart(); }
    void HireEntity();

    int CurrentStateId() const { return currentStateId; }

protected:
    void Awake() override;

private:
    int StateOfEntity() const;
    void ShowState();
    void FillView();
    bool Pay(const CrewMemberData& record);
    void AddPirateXpCommand(const CrewMemberData& record);

    ChildList<Text> names{this, "names"};
    ChildList<Image> starLevels{this, "starLevels"};
    ChildList<Text> ages{this, "ages"};
    ChildList<Node> CanEvolveContainer{this, "CanEvolveContainer"};
    Child<Node> HireCostContainer{this, "HireCostContainer"};
    Child<Text> HireCostText{this, "HireCostText"};
    ChildList<Node> scIcons{this, "scIcons"};
    ChildList<Node> hcIcons{this, "hcIcons"};
    ChildList<Node> CanEvolveParents{this, "CanEvolveParents"};
    Child<Button> HireButton{this, "HireButton"};
    Child<Image> harvestFillImage{this, "harvestFillImage"};
    ChildList<Node> workerIconContainer{this, "workerIconContainer"};
    /// One look for each of the crew's states, each node named as its state; the template lists them.
    ChildList<Node> stateLooks{this, "states"};
    std::vector<CrewHUDState> states;

    Injected<RuntimeCurrencyDataService> runtimeCurrencyDataService;
    Injected<RuntimeShipDataService> runtimeShipDataService;
    Injected<RuntimeCrewDataService> runtimeCrewDataService;
    Injected<SpriteAtlasService> spriteAtlasService;
    Injected<CrewXPTierSystem> crewXPTierSystem;
    Injected<CrewFSMProvider> crewFSMProvider;
    Injected<DataProviderSystem> dataProviderSystem;
    Injected<CrewService> crewService;
    Injected<TutorialService> tutorialService;
    Injected<GUIService> guiService;
    Injected<FactoryGUI> factoryGUI;
    Injected<CommandSystem> commandSystem;
    Injected<FSMSystem> fsmSystem;

    int currentStateId = -1;
    float initHarvestTime = 0;
};

}  // namespace brinehold
