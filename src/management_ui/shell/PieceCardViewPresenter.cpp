/*
 * Switches the parts of a piece's card on and off. Each method sets its scene objects outright
 * from its arguments, so the calls can come in any order and be repeated when a card changes.
 */
#include "management_ui/shell/PieceCardViewPresenter.h"

#include <array>
#include <cstddef>

#include "data/records/save/RuntimePlayerData.h"
#include "data/records/save/RuntimeShipEquipmentData.h"
#include "data/runtime/RuntimePlayerDataService.h"
#include "management_ui/equipment/EquipmentLocation.h"
#include "platform/widgets/Localization.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/controls/Button.h"

namespace brinehold {

void PieceCardViewPresenter::ShowWhereItLies(const RuntimeShipEquipmentData& record) {
    const Ref<RuntimePlayerData> player = runtimePlayerDataService->GetRuntimePlayerData();
    lockedStateSceneObject->SetActive(EquipmentLocation::IsLocked(*player, record.LevelLocatedId));
    // The location id completes the translation key: an id of `x1` is looked up as `Islands/x1`.
    islandLocationText->SetText(Localization::Translate("Islands/" + record.LevelLocatedId));
}

void PieceCardViewPresenter::ShowSide(bool front) {
    frontStateSceneObject->SetActive(front);
    backStateSceneObject->SetActive(!front);
}

void PieceCardViewPresenter::ShowRarity(RarityType rarity) {
    // The order must follow the numeric values of RarityType, because the loop compares a rarity
    // with its position here.
    const std::array<Handle<Node>, 5> backgrounds{commonBackgroundStateSceneObject, uncommonBackgroundStateSceneObject,
                                                  rareBackgroundStateSceneObject, epicBackgroundStateSceneObject,
                                                  legendaryBackgroundStateSceneObject};
    for (std::size_t index = 0; index < backgrounds.size(); ++index) {
        // Setting all five also turns off the background of an earlier rarity. A value outside 0
        // to 4 matches none.
        backgrounds.at(index)->SetActive(static_cast<std::size_t>(rarity) == index);
    }
}

void PieceCardViewPresenter::ShowMountButton(bool isMounted) {
    equipButton->SetActive(!isMounted);
    unequipButton->SetActive(isMounted);
}

}  // namespace brinehold
