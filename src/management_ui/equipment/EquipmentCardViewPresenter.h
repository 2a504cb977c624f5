#pragma once

#include <string>

#include "data/records/enums/EquipmentSpecialtyType.h"
#include "data/records/enums/EquipmentType.h"
#include "management_ui/equipment/EquipmentStatViewPresenter.h"
#include "management_ui/shell/CardHandlers.h"
#include "management_ui/shell/PieceCardViewPresenter.h"
#include "platform/core/Ref.h"

namespace brinehold {

class Button;
class Image;
class Text;
struct EquipmentData;
struct GameConfig;
struct RuntimeShipEquipmentData;

/// A gun or a piece of armour on the management screen. Its front shows the picture, the rarity, the specialty, the
/// level and where it lies; a tap turns it to its back, with its figures and the button that mounts or unmounts it.
class EquipmentCardViewPresenter : public PieceCardViewPresenter,
                                   public MountHandlers<EquipmentCardViewPresenter>,
                                   public InfoHandlers<EquipmentCardViewPresenter> {
public:
    /// Without `equipmentData` the card looks the piece up by its id.
    void SetupFront(const Ref<RuntimeShipEquipmentData>& shipEquipmentData, bool isActive,
                    Ref<EquipmentData> equipmentData = {});
    /// Showing the back uses up the piece's mark as new.
    void SetupBack(const Ref<RuntimeShipEquipmentData>& shipEquipmentData, bool isActive,
                   Ref<EquipmentData> equipmentData = {});
    void Setup(const Ref<RuntimeShipEquipmentData>& shipEquipmentData, bool isActive, Ref<EquipmentData> equipmentData);
    void CleanUp();

    const Ref<RuntimeShipEquipmentData>& GetShipEquipmentData() const { return shipEquipmentData; }
    const Ref<EquipmentData>& GetEquipmentData() const { return equipmentData; }
    Handle<Node> GetEquipmentCardContainer() const { return equipmentCardContainerTransform; }
    bool IsActive() const { return isActive; }

    /// The sprite of the specialty of weapons or of armour, by the game's settings; empty when none is set.
    static std::string SpecialtyIcon(const GameConfig& gameConfig, EquipmentType type,
                                     EquipmentSpecialtyType specialty);
    /// Takes the piece's mark as new away: the first record of the list that is the same piece.
    static void ForgetNew(std::vector<Ref<RuntimeShipEquipmentData>>& news, const RuntimeShipEquipmentData& record);

    void OnFrontStateButton();
    void OnBackStateButton();
    void OnEquipButton();
    void OnUnequipButton();
    void OnInfoButton();

private:
    void Awake() override;

    Child<Node> equipmentCardContainerTransform{this, "equipmentCardContainerTransform"};
    Child<Image> equipmentSpecialtyIconSceneObject{this, "equipmentSpecialtyIconSceneObject"};
    Child<Image> equipmentImage{this, "equipmentImage"};
    Child<Text> equipmentNameText{this, "equipmentNameText"};
    Child<Text> equipmentLevelText{this, "equipmentLevelText"};
    Child<Node> equipmentStatsContainer{this, "equipmentStatsContainer"};
    Child<Button> infoButton{this, "infoButton"};
    Child<Node> newEquipmentStateSceneObject{this, "newEquipmentStateSceneObject"};

    EquipmentStatViewPresenter::Rows equipmentStatViewPresenters;
    Ref<RuntimeShipEquipmentData> shipEquipmentData;
    Ref<EquipmentData> equipmentData;
    bool isActive = false;
};

}  // namespace brinehold
