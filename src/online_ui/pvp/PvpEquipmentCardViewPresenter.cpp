#include "online_ui/pvp/PvpEquipmentCardViewPresenter.h"

#include <string>

#include "app/base/sprites/SpriteAtlasService.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/equipment/EquipmentData.h"
#include "data/records/island/GridObjectData.h"
#include "data/records/save/RuntimeShipEquipmentData.h"
#include "platform/core/Format.h"
#include "platform/scene/templates/ScriptRegistry.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Localization.h"
#include "platform/widgets/Text.h"

namespace brinehold {

REGISTER_SCRIPT(PvpEquipmentCardViewPresenter);

void PvpEquipmentCardViewPresenter::SetupFront(const Ref<RuntimeShipEquipmentData>& record,
                                               const Ref<EquipmentData>& equipmentData) {
    if (!record || !equipmentData) {
        return;
    }
    const Ref<GridObjectData> piece = Injected<DataProviderSystem>()->GetGridObjectData(record->Id);
    equipmentImage->SetSprite(spriteAtlasService->GetSprite(piece ? piece->icon : record->Id));
    if (levelText) {
        levelText->SetText(Format(Localization::Translate("General/Level"), record->Level + 1));
    }
}

}  // namespace brinehold
