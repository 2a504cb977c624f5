/*
 * Declares two HUDs built on HUD_Object, one that draws and hires a pirate and one whose Setup
 * opens a panel. In CrewHUD the overrides of Setup and UpdateHUD feed UpdateView, and Hire leads
 * to OnHire, which ends in one of the two AddCrewTo methods. The two row vectors and previousState
 * record what was last drawn and have to change together.
 */
#pragma once

#include <string>
#include <vector>

#include "entities/hud/HUD_Object.h"
#include "platform/inject/Injected.h"

namespace brinehold {

// Names are enough here, since the header holds these types through Ref, Handle, Child and
// Injected.
class Button;
class CrewBoostInfoViewPresenter;
class CrewEvolvableItemViewPresenter;
class CrewFSMProvider;
class CrewHireService;
class CrewService;
class CrewXPTierSystem;
class DataProviderSystem;
class FSMSystem;
class FactoryGUI;
class GUIService;
class ObjectSelectorHUDSystem;
class RuntimeCrewDataService;
class RuntimeShipDataService;
class SpriteAtlasService;
class Text;
class TutorialService;
struct CrewMemberData;
struct RuntimePlayerCrewMemberData;

/// The card of a selected pirate who is not yet hired: their banner, stars, skills, what they can merge, and their
/// price. Hiring puts them on the ship when there is a berth, and in the collection otherwise.
class CrewHUD : public HUD_Object {
public:
    void Setup(const std::string& hudId, const Ref<GameEntity>& owner) override;
    void UpdateHUD() override;
    // Does nothing unless the bound pirate has an entry in the player's crew data. The hire is
    // finished later, in OnHire.
    void Hire();

protected:
    void Awake() override;

private:
    Ref<CrewMemberData> CrewMemberRecord() const;
    Ref<RuntimePlayerCrewMemberData> PlayerCrewMember() const;
    // Redraws on a change of state id. A change to the pirate's data within one state shows after
    // the next Setup.
    void UpdateView();
    void RemoveRows();
    void ShowSelectedNotHired();
    void OnHire(const Ref<GameEntity>& pirate, const Ref<RuntimePlayerCrewMemberData>& member);
    // Expects a free space on the ship, which OnHire has checked; it does no counting itself.
    void AddCrewToShip(const Ref<GameEntity>& pirate, const Ref<RuntimePlayerCrewMemberData>& member);
    // Ends by destroying the pirate, so the caller must be done with it.
    void AddCrewToCollection(const Ref<GameEntity>& pirate);

    Child<Node> selectedNotHiredStateSceneObject{this, "selectedNotHiredStateSceneObject"};
    Child<Node> idleNotHiredStateSceneObject{this, "idleNotHiredStateSceneObject"};
    Child<Node> CommonBannerSceneObject{this, "CommonBannerSceneObject"};
    Child<Node> PremiumBannerSceneObject{this, "PremiumBannerSceneObject"};
    Child<Text> nameText{this, "nameText"};
    Child<Text> ageText{this, "ageText"};
    Child<Node> harvesterIconSceneObject{this, "harvesterIconSceneObject"};
    Child<Node> evolverIconSceneObject{this, "evolverIconSceneObject"};
    ChildList<Node> starSceneObjects{this, "starSceneObjects"};
    Child<Node> skillsContainerTransform{this, "skillsContainerTransform"};
    Child<Node> canEvolveSceneObject{this, "canEvolveSceneObject"};
    Child<Node> canEvolveItemsContainerTransform{this, "canEvolveItemsContainerTransform"};
    Child<Button> hireButton{this, "hireButton"};
    // Filling the card turns on exactly one of these two nodes, whereas both currency icons
    // further down stay off for a free pirate.
    Child<Node> softCurrencyHireSceneObject{this, "softCurrencyHireSceneObject"};
    Child<Node> hardCurrencyHireSceneObject{this, "hardCurrencyHireSceneObject"};
    Child<Text> hireCostText{this, "hireCostText"};
    Child<Node> softCurrencyIconSceneObject{this, "softCurrencyIconSceneObject"};
    Child<Node> hardCurrencyIconSceneObject{this, "hardCurrencyIconSceneObject"};

    Injected<RuntimeShipDataService> runtimeShipDataService;
    Injected<RuntimeCrewDataService> runtimeCrewDataService;
    Injected<SpriteAtlasService> spriteAtlasService;
    Injected<CrewXPTierSystem> crewXPTierSystem;
    Injected<CrewFSMProvider> crewFSMProvider;
    Injected<DataProviderSystem> dataProviderSystem;
    Injected<CrewHireService> crewHireService;
    Injected<CrewService> crewService;
    Injected<TutorialService> tutorialService;
    Injected<GUIService> guiService;
    Injected<FactoryGUI> factoryGUI;
    Injected<FSMSystem> fsmSystem;

    // Handles to the rows made for the current card, kept so RemoveRows can switch them off.
    std::vector<Handle<CrewBoostInfoViewPresenter>> crewBoostInfoViewPresenters;
    std::vector<Handle<CrewEvolvableItemViewPresenter>> crewEvolvableItemViewPresenters;
    // Id of the state last drawn, with -1 for none, which makes the next UpdateView draw.
    int previousState = -1;
};

/// Selecting the training hall opens the crew fusion.
class CrewFusionHUD : public HUD_Object {
public:
    // Opening the panel is part of the setup, so setting this HUD up again opens it again.
    void Setup(const std::string& hudId, const Ref<GameEntity>& owner) override;

private:
    Injected<ObjectSelectorHUDSystem> objectSelectorHUDSystem;
    Injected<GUIService> guiService;
};

}  // namespace brinehold
