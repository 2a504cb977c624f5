#pragma once

#include "platform/core/Ref.h"
#include "platform/inject/Injected.h"
#include "platform/scene/Script.h"

namespace brinehold {

class Image;
class SpriteAtlasService;
class Text;
struct EquipmentData;
struct RuntimeShipEquipmentData;

/// The card of one of the player's pieces of equipment, as the battle screens show it.
// TODO(online_ui): the back of the card, its stats and its rarity frame; this shows the picture and the level.
class PvpEquipmentCardViewPresenter : public Script {
public:
    void SetupFront(const Ref<RuntimeShipEquipmentData>& record, const Ref<EquipmentData>& equipmentData);

private:
    Child<Image> equipmentImage{this, "equipmentImage"};
    OptionalChild<Text> levelText{this, "levelText"};
    Injected<SpriteAtlasService> spriteAtlasService;
};

}  // namespace brinehold
