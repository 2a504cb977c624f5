/*
 * Keeps what a figurehead card must remember between turns: the record, its data and whether it is
 * mounted. The panel calls SetupFront to fill or refresh a card and reads the record and data back
 * through the getters when it moves the piece. MountHandlers carries the button presses to the
 * panel.
 */
#pragma once

#include <string>

#include "management_ui/equipment/EquipmentStatViewPresenter.h"
#include "management_ui/shell/CardHandlers.h"
#include "management_ui/shell/PieceCardViewPresenter.h"
#include "platform/core/Ref.h"

namespace brinehold {

class Image;
class Text;
struct FigureheadData;
struct RuntimeShipEquipmentData;

/// A figurehead on the management screen: its carving, rarity, specialty and level on the front, and on the back the
/// bonuses that it gives and the button that mounts or unmounts it.
class FigureheadCardViewPresenter : public PieceCardViewPresenter, public MountHandlers<FigureheadCardViewPresenter> {
public:
    void SetupFront(const Ref<RuntimeShipEquipmentData>& shipFigureheadData, bool isActive,
                    Ref<FigureheadData> figureheadData = {});
    void SetupBack(const Ref<RuntimeShipEquipmentData>& shipFigureheadData, bool isActive,
                   Ref<FigureheadData> figureheadData = {});
    // The part shared by both sides, which call it first; it does not choose which side is shown.
    void Setup(const Ref<RuntimeShipEquipmentData>& shipFigureheadData, bool isActive,
               Ref<FigureheadData> figureheadData);
    // Releases the stat rows alone. The record, the data and the handlers stay, so whoever added
    // handlers must remove them.
    void CleanUp();

    const Ref<RuntimeShipEquipmentData>& GetShipFigureheadData() const { return shipFigureheadData; }
    const Ref<FigureheadData>& GetFigureheadData() const { return figureheadData; }
    Handle<Node> GetFigureheadCardContainer() const { return figureheadCardContainerTransform; }
    bool IsActive() const { return isActive; }

    void FrontStateButtonHandler();
    void BackStateButtonHandler();
    void EquipButtonHandler();
    void UnequipButtonHandler();

private:
    void Awake() override;

    Child<Node> figureheadCardContainerTransform{this, "figureheadCardContainerTransform"};
    Child<Image> figureheadSpecialtyIconSceneObject{this, "figureheadSpecialtyIconSceneObject"};
    Child<Image> figureheadImage{this, "figureheadImage"};
    Child<Text> figureheadNameText{this, "figureheadNameText"};
    Child<Text> figureheadLevelText{this, "figureheadLevelText"};
    Child<Node> figureheadStatsContainer{this, "figureheadStatsContainer"};
    Child<Node> newfigureheadStateSceneObject{this, "newfigureheadStateSceneObject"};

    // Filled by SetupBack and released at the start of each Setup.
    EquipmentStatViewPresenter::Rows figureheadStatViewPresenters;
    Ref<RuntimeShipEquipmentData> shipFigureheadData;
    // Null when none was passed in and the lookup by the record's Id found nothing.
    Ref<FigureheadData> figureheadData;
    bool isActive = false;
};

}  // namespace brinehold
