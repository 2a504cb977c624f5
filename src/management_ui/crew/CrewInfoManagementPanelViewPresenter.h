/*
 * Declares a detail view that is driven by a card and not by a bare member, so that the same card
 * can be handed back to the listeners. Setup comes first and fills the fields that the button
 * methods use. Two handler sets report the outcome: a hire raises the hire event and then the back
 * event, while the back button raises the second alone. The services are injected, and the widgets
 * are bound to children by name.
 */
#pragma once

#include <string>
#include <vector>

#include "management_ui/shell/HandlerSet.h"
#include "platform/core/Ref.h"
#include "platform/inject/Injected.h"
#include "platform/scene/Script.h"

namespace brinehold {

class Button;
class CrewBoostInfoViewPresenter;
class CrewCardViewPresenter;
class CrewEvolvableItemViewPresenter;
class CrewHireService;
class CrewService;
class DataProviderSystem;
class GUIService;
class Image;
class RuntimeCrewDataService;
class SpriteAtlasService;
class Text;
struct CrewMemberData;
struct RuntimePlayerCrewMemberData;

/// One pirate in full, over the crew tab: name, stars, portrait, story, skills, what it merges or harvests and its
/// fusion level, with the actions that fit: hire it, fuse it, or look at the whole collection.
class CrewInfoManagementPanelViewPresenter : public Script {
public:
    using Card = Handle<CrewCardViewPresenter>;

    // May be called again while the panel is open; it replaces the rows of the former member. It
    // does not make the panel visible, which is left to the caller.
    void Setup(const Card& card);

    // The owner and the name together identify a handler, so removing it takes the same pair that
    // was given here.
    void AddOnHireHandler(const void* owner, std::string name, Action<Card> handler) {
        onHire.Add(owner, std::move(name), std::move(handler));
    }
    void RemoveOnHireHandler(const void* owner, const std::string& name) { onHire.Remove(owner, name); }
    // Runs after a hire as well, so a handler must not take it to mean that the player declined.
    void AddOnBackHandler(const void* owner, std::string name, Action<Card> handler) {
        onBack.Add(owner, std::move(name), std::move(handler));
    }
    void RemoveOnBackHandler(const void* owner, const std::string& name) { onBack.Remove(owner, name); }

    void OnBackButton();
    void OnCurrencyHire();
    void OnCrewCollectionButton();
    void OnFuseCrewButton();

private:
    void Awake() override;
    // Runs when the hire service calls back, not at the tap itself.
    void OnHire();
    void ClearCells();

    Child<Text> nameText{this, "nameText"};
    ChildList<Node> starSceneObjects{this, "starSceneObjects"};
    Child<Button> backButton{this, "backButton"};
    Child<Image> crewImage{this, "crewImage"};
    Child<Node> evolverIconSceneObject{this, "evolverIconSceneObject"};
    Child<Node> harvestedIconSceneObject{this, "harvestedIconSceneObject"};
    Child<Text> descriptionText{this, "descriptionText"};
    Child<Node> skillsContainerTransform{this, "skillsContainerTransform"};
    Child<Node> canEvolveSceneObject{this, "canEvolveSceneObject"};
    Child<Node> canEvolveItemsContainerTransform{this, "canEvolveItemsContainerTransform"};
    Child<Node> canHarvestSceneObject{this, "canHarvestSceneObject"};
    Child<Button> crewCollectionButton{this, "crewCollectionButton"};
    Child<Button> softCurrencyHireButton{this, "softCurrencyHireButton"};
    Child<Text> softCurrencyHireCostText{this, "softCurrencyHireCostText"};
    Child<Button> hardCurrencyHireButton{this, "hardCurrencyHireButton"};
    Child<Text> hardCurrencyHireCostText{this, "hardCurrencyHireCostText"};
    Child<Button> fuseCrewButton{this, "fuseCrewButton"};
    Child<Text> fusionLevelText{this, "fusionLevelText"};
    Child<Text> fusionMaxLevelText{this, "fusionMaxLevelText"};

    Injected<RuntimeCrewDataService> runtimeCrewDataService;
    Injected<DataProviderSystem> dataProviderSystem;
    Injected<SpriteAtlasService> spriteAtlasService;
    Injected<CrewHireService> crewHireService;
    Injected<CrewService> crewService;
    Injected<GUIService> guiService;

    // The card that the panel was opened from. The panel does not create or release it, and it
    // tests the handle before it starts the effect.
    Card crewCardViewPresenter;
    Ref<RuntimePlayerCrewMemberData> playerCrewMember;
    // Null when the data holds no record for the member's id.
    Ref<CrewMemberData> crewMemberData;
    // Rows made by the last Setup and released by the next; the cells below follow the same rule.
    std::vector<Handle<CrewBoostInfoViewPresenter>> crewBoostInfoViewPresenters;
    std::vector<Handle<CrewEvolvableItemViewPresenter>> crewEvolvableItemViewPresenters;
    HandlerSet<Card> onHire;
    HandlerSet<Card> onBack;
};

}  // namespace brinehold
