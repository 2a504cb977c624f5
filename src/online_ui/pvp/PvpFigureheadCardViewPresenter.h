#pragma once

#include "management_ui/equipment/EquipmentStatViewPresenter.h"
#include "platform/core/Ref.h"
#include "platform/inject/Injected.h"
#include "platform/scene/Script.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/controls/Button.h"

namespace brinehold {

class DataProviderSystem;
class RuntimeShipDataService;
class SpriteAtlasService;
struct FigureheadData;
struct RuntimeShipEquipmentData;

/// A captain's figurehead on the PvP screens: a front with its picture, rarity, specialty and level, and a back with
/// the damage and resistance that it lends the ship.
class PvpFigureheadCardViewPresenter : public Script {
public:
    /// Without `figureheadData` the card looks the figurehead up by its id.
    void SetupFront(const Ref<RuntimeShipEquipmentData>& record, const Ref<FigureheadData>& figureheadData = {});
    /// Seeing the back uses up the figurehead's mark as new.
    void SetupBack(const Ref<RuntimeShipEquipmentData>& record, const Ref<FigureheadData>& figureheadData = {});

private:
    void Awake() override;
    void Setup(const Ref<RuntimeShipEquipmentData>& record, const Ref<FigureheadData>& figureheadData);

    Child<Node> frontFace{this, "frontFace"};
    Child<Button> frontButton{this, "frontButton"};
    Child<Node> commonBackground{this, "commonBackground"};
    Child<Node> uncommonBackground{this, "uncommonBackground"};
    Child<Node> rareBackground{this, "rareBackground"};
    Child<Node> epicBackground{this, "epicBackground"};
    Child<Node> legendaryBackground{this, "legendaryBackground"};
    Child<Image> specialtyIcon{this, "specialtyIcon"};
    Child<Image> equipmentImage{this, "equipmentImage"};
    Child<Text> levelText{this, "levelText"};
    Child<Node> backFace{this, "backFace"};
    Child<Button> backButton{this, "backButton"};
    Child<Node> statsContainer{this, "statsContainer"};
    Injected<RuntimeShipDataService> runtimeShipDataService;
    Injected<SpriteAtlasService> spriteAtlasService;
    Injected<DataProviderSystem> dataProviderSystem;
    Ref<RuntimeShipEquipmentData> shipEquipmentData;
    Ref<FigureheadData> figureheadData;
    EquipmentStatViewPresenter::Rows statRows;
};

}  // namespace brinehold
