#pragma once

#include <string>
#include <vector>

#include "management_ui/shell/HandlerSet.h"
#include "platform/core/Ref.h"
#include "platform/inject/Injected.h"
#include "platform/scene/Script.h"

namespace brinehold {

class Button;
class CrewCardViewPresenter;
class CrewEmptySlotViewPresenter;
class CrewFSMProvider;
class CrewInfoManagementPanelViewPresenter;
class CrewObjectLoaderSystem;
class CrewXpTierViewPresenter;
class CrewXPTierSystem;
class DataProviderSystem;
class FactoryGUI;
class FSMSystem;
class GUIService;
class RuntimeCrewDataService;
class RuntimeCurrencyDataService;
class RuntimeShipDataService;
class SceneSystem;
class ScrollList;
class ShopItemPanelSystem;
class Text;
struct RuntimeCrewData;
struct RuntimePlayerCrewMemberData;

/// The crew tab of the ship's management: the pirates aboard with a free berth for each place left, and below them
/// those who could come aboard, first the ones met but not hired. Here the player sends crew aboard and ashore, buys
/// one more berth for gems, opens a pirate's detail view and hires from it. The tier bar over the lists follows.
class CrewManagementPanelViewPresenter : public Script {
public:
    using Card = Handle<CrewCardViewPresenter>;
    using Member = Ref<RuntimePlayerCrewMemberData>;

    void Setup();
    void CleanUp();
    void ShowTierUpAnimation();

    void AddOnActiveCrewChangedHandler(const void* owner, std::string name, Action<> handler) {
        onActiveCrewChanged.Add(owner, std::move(name), std::move(handler));
    }
    void RemoveOnActiveCrewChangedHandler(const void* owner, const std::string& name) {
        onActiveCrewChanged.Remove(owner, name);
    }

    /// Puts the card's pirate aboard, in the first empty place.
    void EquipCrew(const Card& card);
    void UnequipCrew(const Card& card);
    void OnInfoButton(const Card& card);
    void OnCrewInfoPanelHire(const Card& card);
    void OnCrewInfoPanelBack(const Card& card);
    void OnAddSpaceButton();
    void OnMoreCrewButton();

    /// Smaller first: those without the mark as new, each group from the most stars down.
    float CrewSortingKey(const Member& member);

    const std::vector<Card>& ActiveCards() const { return activeCrewCardViewPresenters; }
    const std::vector<Card>& AvailableCards() const { return availableCrewCardViewPresenters; }
    std::size_t EmptySlotCount() const { return crewEmptySlotViewPresenters.size(); }

private:
    void Awake() override;
    void SwapAvailableWithEmptySlot(const Card& card);

    Card CreateCard(const Member& member, const Handle<Node>& container, bool hired, int index);
    Handle<CrewEmptySlotViewPresenter> CreateEmptySlot();
    std::vector<Member> Sorted(std::vector<Member> members);
    void UpdateButtons();
    /// The box of those who could come aboard says so when it is empty.
    void ShowWhetherAnyoneIsAshore();
    void BuySlot(int price);
    void RefreshTier();
    void AnimateToPosition(const Card& card, int childIndex, bool isEquipping);
    void ShowFloating(const Card& card, const std::string& term);

    Child<CrewXpTierViewPresenter> crewXpTierViewPresenter{this, "crewXpTierViewPresenter"};
    Child<Button> addSpaceButton{this, "addSpaceButton"};
    Child<Text> crewSpaceCountText{this, "crewSpaceCountText"};
    Child<Text> addSpaceCostText{this, "addSpaceCostText"};
    Child<ScrollList> activeCrewsScrollRect{this, "activeCrewsScrollRect"};
    Child<Node> activeCrewsContainerTransform{this, "activeCrewsContainerTransform"};
    Child<ScrollList> availableCrewsScrollRect{this, "availableCrewsScrollRect"};
    Child<Node> availableCrewsContainerTransform{this, "availableCrewsContainerTransform"};
    Child<Node> nobodyAshore{this, "nobodyAshore"};
    Child<Node> moreCrewSceneObject{this, "moreCrewSceneObject"};
    Child<Button> moreCrewButton{this, "moreCrewButton"};
    Child<CrewInfoManagementPanelViewPresenter> crewInfoManagementPanelViewPresenter{
        this, "crewInfoManagementPanelViewPresenter"};

    Injected<RuntimeCurrencyDataService> runtimeCurrencyDataService;
    Injected<RuntimeShipDataService> runtimeShipDataService;
    Injected<RuntimeCrewDataService> runtimeCrewDataService;
    Injected<CrewXPTierSystem> crewXPTierSystem;
    Injected<DataProviderSystem> dataProviderSystem;
    Injected<CrewObjectLoaderSystem> crewObjectLoaderSystem;
    Injected<CrewFSMProvider> crewFSMProvider;
    Injected<FSMSystem> fsmSystem;
    Injected<SceneSystem> sceneSystem;
    Injected<ShopItemPanelSystem> shopItemPanelSystem;
    Injected<FactoryGUI> factoryGUI;
    Injected<GUIService> guiService;

    Ref<RuntimeCrewData> crewData;
    std::vector<Card> activeCrewCardViewPresenters;
    std::vector<Card> availableCrewCardViewPresenters;
    std::vector<Handle<CrewEmptySlotViewPresenter>> crewEmptySlotViewPresenters;
    HandlerSet<> onActiveCrewChanged;
};

}  // namespace brinehold
