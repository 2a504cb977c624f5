#pragma once

#include <optional>

#include "management_ui/equipment/EquipmentStatViewPresenter.h"
#include "management_ui/shell/HandlerSet.h"
#include "platform/core/Color.h"
#include "platform/core/Ref.h"
#include "platform/inject/Injected.h"
#include "platform/scene/Script.h"

namespace brinehold {

class Button;
class DataProviderSystem;
class EquipmentCardViewPresenter;
class Image;
class SpriteAtlasService;
class Text;
struct EquipmentData;
struct RuntimeShipEquipmentData;

/// The whole story of one gun or piece of armour, over the equipment tab: its name in the colour of its rarity, its
/// descriptions, its special feature and all of its figures.
class EquipmentInfoManagementPanelViewPresenter : public Script {
public:
    using Handler = Action<Handle<EquipmentCardViewPresenter>>;

    void Setup(const Handle<EquipmentCardViewPresenter>& equipmentCardViewPresenter);
    void CleanUp();
    void OnBackButton();

    void AddOnBackHandler(const void* owner, std::string name, Handler handler) {
        onBack.Add(owner, std::move(name), std::move(handler));
    }
    void RemoveOnBackHandler(const void* owner, const std::string& name) { onBack.Remove(owner, name); }

private:
    void Awake() override;
    void ColourRarity();

    Child<Text> equipmentNameText{this, "equipmentNameText"};
    Child<Text> equipmentRarityText{this, "equipmentRarityText"};
    Child<Image> equipmentImage{this, "equipmentImage"};
    Child<Text> equipmentLevelText{this, "equipmentLevelText"};
    Child<Image> equipmentSpecialtyIcon{this, "equipmentSpecialtyIcon"};
    Child<Text> equipmentDescriptionText{this, "equipmentDescriptionText"};
    Child<Node> equipmentStatsContainer{this, "equipmentStatsContainer"};
    Child<Text> equipmentFeatureDescriptionText{this, "equipmentFeatureDescriptionText"};
    Child<Image> equipmentFeatureImage{this, "equipmentFeatureImage"};
    Child<Button> backButton{this, "backButton"};

    Injected<DataProviderSystem> dataProviderSystem;
    Injected<SpriteAtlasService> spriteAtlasService;

    EquipmentStatViewPresenter::Rows equipmentStatViewPresenters;
    Handle<EquipmentCardViewPresenter> equipmentCardViewPresenter;
    Ref<RuntimeShipEquipmentData> shipEquipmentData;
    Ref<EquipmentData> equipmentData;
    HandlerSet<Handle<EquipmentCardViewPresenter>> onBack;
    /// The look of the rarity text as the template gives it, which a legendary piece wears.
    Color rarityColour;
    std::optional<Color> rarityGradient;
};

}  // namespace brinehold
