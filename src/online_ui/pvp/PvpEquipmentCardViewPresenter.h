#pragma once

#include <string>

#include "data/records/enums/RarityType.h"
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
struct EquipmentData;
struct RuntimeShipEquipmentData;

/// A gun or a piece of armour that a captain has mounted, as the PvP screens show it. The front has the picture, the
/// rarity, the specialty and the level; a tap turns it to its figures. The salvage bubble shows only a front without
/// the frame, so everything but the picture may be missing from its template.
class PvpEquipmentCardViewPresenter : public Script {
public:
    /// Without `equipmentData` the card looks the piece up by its id.
    void SetupFront(const Ref<RuntimeShipEquipmentData>& record, const Ref<EquipmentData>& equipmentData = {});
    /// Seeing the back uses up the piece's mark as new.
    void SetupBack(const Ref<RuntimeShipEquipmentData>& record, const Ref<EquipmentData>& equipmentData = {});
    void SetupAnalyticsScreenName(const std::string& screenName) { analyticsScreenName = screenName; }

    /// Shows the frame of that rarity alone; none for the standard pieces.
    static void ShowRarity(RarityType rarity, const Handle<Node>& common, const Handle<Node>& uncommon,
                           const Handle<Node>& rare, const Handle<Node>& epic, const Handle<Node>& legendary);

private:
    void Awake() override;
    void Setup(const Ref<RuntimeShipEquipmentData>& record, const Ref<EquipmentData>& equipmentData);
    void ShowFace(bool front);

    OptionalChild<Node> frontFace{this, "frontFace"};
    OptionalChild<Button> frontButton{this, "frontButton"};
    OptionalChild<Node> commonBackground{this, "commonBackground"};
    OptionalChild<Node> uncommonBackground{this, "uncommonBackground"};
    OptionalChild<Node> rareBackground{this, "rareBackground"};
    OptionalChild<Node> epicBackground{this, "epicBackground"};
    OptionalChild<Node> legendaryBackground{this, "legendaryBackground"};
    OptionalChild<Image> specialtyIcon{this, "specialtyIcon"};
    Child<Image> equipmentImage{this, "equipmentImage"};
    OptionalChild<Text> levelText{this, "levelText"};
    OptionalChild<Node> backFace{this, "backFace"};
    OptionalChild<Button> backButton{this, "backButton"};
    OptionalChild<Node> statsContainer{this, "statsContainer"};
    Injected<RuntimeShipDataService> runtimeShipDataService;
    Injected<SpriteAtlasService> spriteAtlasService;
    Injected<DataProviderSystem> dataProviderSystem;
    Ref<RuntimeShipEquipmentData> shipEquipmentData;
    Ref<EquipmentData> equipmentData;
    EquipmentStatViewPresenter::Rows statRows;
    std::string analyticsScreenName;
};

}  // namespace brinehold
