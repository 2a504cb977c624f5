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
class EquipmentEmptySlotViewPresenter;
class FigureheadCardViewPresenter;
class GUIService;
class SpriteAtlasService;
struct RuntimeShipEquipmentData;

/// The figurehead tab of the ship's management. The ship carries at most one figurehead, on the holder at its bow;
/// the tab shows it (or the empty holder) and every other figurehead owned, and mounts, swaps and unmounts them. Like
/// guns, figureheads are objects of the grid, and one on an island that is not loaded comes out of its record.
class FigureheadManagementPanelViewPresenter : public PieceTabViewPresenter {
public:
    using Card = Handle<FigureheadCardViewPresenter>;
    void Setup();
    void CleanUp();

    void AddOnActiveFigureheadChangedHandler(const void* owner, std::string name, Action<> handler) {
        onActiveFigureheadChanged.Add(owner, std::move(name), std::move(handler));
    }
    void RemoveOnActiveFigureheadChangedHandler(const void* owner, const std::string& name) {
        onActiveFigureheadChanged.Remove(owner, name);
    }

    void EquipFigurehead(const Card& card);
    void UnequipFigurehead(const Card& card);
    void InfoButtonHandler();

    const Card& ActiveCard() const { return activeFigureheadCardViewPresenter; }
    const std::vector<Card>& AvailableCards() const { return availableFigureheadCardViewPresenters; }

private:
    void Awake() override;

    Card SetupFigureheadCardViewPresenter(const Ref<RuntimeShipEquipmentData>& shipEquipmentData, bool isActive);
    Handle<EquipmentEmptySlotViewPresenter> SetupFigureheadEmptySlotViewPresenter();

    bool TrySwapAvailableWithEmptySlot(const Card& card);
    void SwapEquipments(const Card& availableCard);
    void EquipFromSaveFile(const Card& card);
    void TakeEmptySlot(const Card& card);
    /// The box of the other figureheads says so when it is empty.
    void ShowWhetherAnyIsSpare();
    void UpdateShipVisuals(const Ref<RuntimeShipEquipmentData>& shipFigureheadData);
    void AnimateToPosition(const Card& card, int childIndex, bool isEquipping);
    Entities Pieces() const override;

    static std::vector<std::string> GetTypeCellsForFigurehead();

    Child<Node> activeFigureheadContainerTransform{this, "activeFigureheadContainerTransform"};
    Child<Node> availableFigureheadContainerTransform{this, "availableFigureheadContainerTransform"};
    Child<Button> infoButton{this, "infoButton"};
    Child<Node> noFigureheadsSpare{this, "noFigureheadsSpare"};

    Injected<GUIService> guiService;
    Injected<SpriteAtlasService> spriteAtlasService;

    Card activeFigureheadCardViewPresenter;
    Handle<EquipmentEmptySlotViewPresenter> figureheadEmptySlotViewPresenter;
    std::vector<Card> availableFigureheadCardViewPresenters;
    HandlerSet<> onActiveFigureheadChanged;
};

}  // namespace brinehold
