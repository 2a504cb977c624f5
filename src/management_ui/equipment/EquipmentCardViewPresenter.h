#pragma once

#include <array>
#include <string>

#include "data/records/enums/EquipmentSpecialtyType.h"
#include "data/records/enums/EquipmentType.h"
#include "data/records/enums/RarityType.h"
#include "management_ui/equipment/EquipmentStatViewPresenter.h"
#include "management_ui/shell/HandlerSet.h"
#include "management_ui/shell/MountHandlers.h"
#include "platform/core/Ref.h"
#include "platform/inject/Injected.h"
#include "platform/scene/Script.h"

namespace brinehold {

class Button;
class DataProviderSystem;
class Image;
class RuntimePlayerDataService;
class RuntimeShipDataService;
class SpriteAtlasService;
class Text;
struct EquipmentData;
struct GameConfig;
struct RuntimeShipEquipmentData;

/// A gun or a piece of armour on the management screen. Its front shows the picture, the rarity, the specialty, the
/// level and where it lies; a tap turns it to its back, with its figures and the button that mounts or unmounts it.
class EquipmentCardViewPresenter : public Script, public MountHandlers<EquipmentCardViewPresenter> {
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

    void AddInfoHandler(const void* owner, std::string name, Handler handler) {
        onInfo.Add(owner, std::move(name), std::move(handler));
    }
    void RemoveInfoHandler(const void* owner, const std::string& name) { onInfo.Remove(owner, name); }

    /// The sprite of the specialty of weapons or of armour, by the game's settings; empty when none is set.
    static std::string SpecialtyIcon(const GameConfig& gameConfig, EquipmentType type,
                                     EquipmentSpecialtyType specialty);
    /// Shows the one background of the rarity among those from common to legendary; a standard piece shows none.
    /// Figurehead cards wear the same backgrounds.
    static void ShowRarityBackground(RarityType rarity, const std::array<Handle<Node>, 5>& backgrounds);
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
    Child<Node> frontStateSceneObject{this, "frontStateSceneObject"};
    Child<Button> frontStateButton{this, "frontStateButton"};
    Child<Node> commonBackgroundStateSceneObject{this, "commonBackgroundStateSceneObject"};
    Child<Node> uncommonBackgroundStateSceneObject{this, "uncommonBackgroundStateSceneObject"};
    Child<Node> rareBackgroundStateSceneObject{this, "rareBackgroundStateSceneObject"};
    Child<Node> epicBackgroundStateSceneObject{this, "epicBackgroundStateSceneObject"};
    Child<Node> legendaryBackgroundStateSceneObject{this, "legendaryBackgroundStateSceneObject"};
    Child<Image> equipmentSpecialtyIconSceneObject{this, "equipmentSpecialtyIconSceneObject"};
    Child<Image> equipmentImage{this, "equipmentImage"};
    Child<Text> equipmentNameText{this, "equipmentNameText"};
    Child<Text> equipmentLevelText{this, "equipmentLevelText"};
    Child<Node> backStateSceneObject{this, "backStateSceneObject"};
    Child<Button> backStateButton{this, "backStateButton"};
    Child<Node> equipmentStatsContainer{this, "equipmentStatsContainer"};
    Child<Button> unequipButton{this, "unequipButton"};
    Child<Button> equipButton{this, "equipButton"};
    Child<Button> infoButton{this, "infoButton"};
    Child<Node> lockedStateSceneObject{this, "lockedStateSceneObject"};
    Child<Text> islandLocationText{this, "islandLocationText"};
    Child<Node> newEquipmentStateSceneObject{this, "newEquipmentStateSceneObject"};

    Injected<RuntimePlayerDataService> runtimePlayerDataService;
    Injected<RuntimeShipDataService> runtimeShipDataService;
    Injected<SpriteAtlasService> spriteAtlasService;
    Injected<DataProviderSystem> dataProviderSystem;

    EquipmentStatViewPresenter::Rows equipmentStatViewPresenters;
    Ref<RuntimeShipEquipmentData> shipEquipmentData;
    Ref<EquipmentData> equipmentData;
    bool isActive = false;
    HandlerSet<Handle<EquipmentCardViewPresenter>> onInfo;
};

}  // namespace brinehold
