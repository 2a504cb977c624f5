#pragma once

#include "data/records/enums/RarityType.h"
#include "platform/inject/Injected.h"
#include "platform/scene/Script.h"

namespace brinehold {

class Button;
class DataProviderSystem;
class RuntimePlayerDataService;
class RuntimeShipDataService;
class SpriteAtlasService;
class Text;
struct RuntimeShipEquipmentData;

/// What the cards of guns, armour and figureheads on the ship's management have in common: a front and a back that a
/// tap turns over, the background of the piece's rarity, the island that it lies on and whether that is out of reach,
/// and on the back the button that mounts it or the one that takes it off.
class PieceCardViewPresenter : public Script {
protected:
    /// The island that the piece lies on, and whether it is out of reach there.
    void ShowWhereItLies(const RuntimeShipEquipmentData& record);
    void ShowSide(bool front);
    /// The one background of the rarity among those from common to legendary; a standard piece shows none.
    void ShowRarity(RarityType rarity);
    void ShowMountButton(bool isMounted);

    Child<Node> frontStateSceneObject{this, "frontStateSceneObject"};
    Child<Button> frontStateButton{this, "frontStateButton"};
    Child<Node> commonBackgroundStateSceneObject{this, "commonBackgroundStateSceneObject"};
    Child<Node> uncommonBackgroundStateSceneObject{this, "uncommonBackgroundStateSceneObject"};
    Child<Node> rareBackgroundStateSceneObject{this, "rareBackgroundStateSceneObject"};
    Child<Node> epicBackgroundStateSceneObject{this, "epicBackgroundStateSceneObject"};
    Child<Node> legendaryBackgroundStateSceneObject{this, "legendaryBackgroundStateSceneObject"};
    Child<Node> backStateSceneObject{this, "backStateSceneObject"};
    Child<Button> backStateButton{this, "backStateButton"};
    Child<Button> unequipButton{this, "unequipButton"};
    Child<Button> equipButton{this, "equipButton"};
    Child<Node> lockedStateSceneObject{this, "lockedStateSceneObject"};
    Child<Text> islandLocationText{this, "islandLocationText"};

    Injected<RuntimePlayerDataService> runtimePlayerDataService;
    Injected<RuntimeShipDataService> runtimeShipDataService;
    Injected<SpriteAtlasService> spriteAtlasService;
    Injected<DataProviderSystem> dataProviderSystem;
};

}  // namespace brinehold
