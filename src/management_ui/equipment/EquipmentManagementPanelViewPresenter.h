#pragma once

#include <string>
#include <vector>

#include "management_ui/shell/HandlerSet.h"
#include "management_ui/shell/PieceMoves.h"
#include "management_ui/shell/PieceTabViewPresenter.h"
#include "platform/core/Ref.h"
#include "platform/inject/Injected.h"

namespace brinehold {

class Button;
class CommandSystem;
class EquipmentCardViewPresenter;
class EquipmentEmptySlotViewPresenter;
class EquipmentInfoManagementPanelViewPresenter;
class ScrollList;
class ShopItemPanelSystem;
class Text;
struct EquipmentData;
struct RuntimePlayerData;
struct RuntimeShipData;
struct RuntimeShipEquipmentData;

/// The equipment tab of the ship's management: the guns and armour on deck with a free place for each slot left, and
/// below them every other piece that the player owns, wherever it lies. Pieces are objects of the grid, so mounting
/// one moves it onto a slot of the ship; one that lies on an island that is not loaded is taken out of that island's
/// record and rebuilt on the ship.
class EquipmentManagementPanelViewPresenter : public PieceTabViewPresenter {
public:
    using Card = Handle<EquipmentCardViewPresenter>;
    void Setup();
    void CleanUp();
    void SetupEquipmentInfo(const Ref<GameEntity>& entity);

    /// The shell hears through these, under this name, that the mounted pieces changed.
    void AddOnActiveCrewChangedHandler(const void* owner, std::string name, Action<> handler) {
        onActiveEquipmentChanged.Add(owner, std::move(name), std::move(handler));
    }
    void RemoveOnActiveCrewChangedHandler(const void* owner, const std::string& name) {
        onActiveEquipmentChanged.Remove(owner, name);
    }

    void EquipEquipment(const Card& card);
    void UnequipEquipment(const Card& card);
    void OnInfoButton(const Card& card);
    void OnEquipmentInfoPanelBack(const Card& card);
    void OnMoreEquipmentButton();

    /// Smallest first: new pieces, then the rarest, weapons before armour, the highest level.
    float EquipmentSortingPredicate(const Ref<RuntimeShipEquipmentData>& record);
    /// Sends the task events of having mounted such a piece.
    static void UpdateQuests(const EquipmentData& equipmentData);

    const std::vector<Card>& ActiveCards() const { return activeEquipmentCardViewPresenters; }
    const std::vector<Card>& AvailableCards() const { return availableEquipmentCardViewPresenters; }
    std::size_t EmptySlotCount() const { return equipmentEmptySlotViewPresenters.size(); }

private:
    void Awake() override;

    Card SetupEquipmentCardViewPresenter(const Ref<RuntimeShipEquipmentData>& shipEquipmentData, bool isActive);
    Handle<EquipmentEmptySlotViewPresenter> SetupEquipmentEmptySlotViewPresenter();

    bool TrySwapAvailableWithEmptySlot(const Card& card);
    void SwapEquipments(Card availableCard, Card activeCard);
    void EquipFromSaveFile(const Card& card);
    void FinishEquipping(const Card& card);
    void ExecuteOnEquipCommand(const Ref<EquipmentData>& equipmentData);
    void AnimateToPosition(const Card& card, int childIndex, bool isEquipping);
    /// The count of guns on deck, and the box of those in the hold and ashore says so when it is empty.
    void RefreshEquipmentCount();
    void ShowNoSpace(const Card& card, const std::string& term);
    void ShowWords(const Card& card, const std::string& words);
    /// Guns and armour alike.
    Entities Pieces() const override;
    void ScrollTo(const Card& card);

    static std::vector<std::string> GetTypeCellsForEquip();

    Child<ScrollList> activeEquipmentsScrollRect{this, "activeEquipmentsScrollRect"};
    Child<ScrollList> availableEquipmentsScrollRect{this, "availableEquipmentsScrollRect"};
    Child<Node> activeEquipmentsContainerTransform{this, "activeEquipmentsContainerTransform"};
    Child<Node> availableEquipmentsContainerTransform{this, "availableEquipmentsContainerTransform"};
    Child<Node> moreEquipmentSceneObject{this, "moreEquipmentSceneObject"};
    Child<Text> equipmentCountText{this, "equipmentCountText"};
    Child<Button> moreEquipmentButton{this, "moreEquipmentButton"};
    Child<Node> noGunsSpare{this, "noGunsSpare"};
    Child<EquipmentInfoManagementPanelViewPresenter> equipmentInfoManagementPanelViewPresenter{
        this, "equipmentInfoManagementPanelViewPresenter"};

    Injected<ShopItemPanelSystem> shopItemPanelSystem;
    Injected<CommandSystem> commandSystem;

    Ref<RuntimePlayerData> runtimePlayerData;
    Ref<RuntimeShipData> runtimeShipData;
    std::vector<Card> activeEquipmentCardViewPresenters;
    std::vector<Handle<EquipmentEmptySlotViewPresenter>> equipmentEmptySlotViewPresenters;
    std::vector<Card> availableEquipmentCardViewPresenters;
    HandlerSet<> onActiveEquipmentChanged;
};

}  // namespace brinehold
