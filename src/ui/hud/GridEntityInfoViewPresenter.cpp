/*
 * Fills the information card from an object's record and remembers which object it describes.
 */
#include "ui/hud/GridEntityInfoViewPresenter.h"

#include "app/base/sprites/SpriteAtlasService.h"
#include "data/records/island/GridObjectData.h"
#include "platform/scene/templates/ScriptRegistry.h"
#include "ui/hud/ObjectTexts.h"

namespace brinehold {

REGISTER_SCRIPT(GridEntityInfoViewPresenter);

void GridEntityInfoViewPresenter::SetData(const Ref<GridObjectData>& gridObjectData,
                                          const SpriteAtlasService& atlasService) {
    ObjectId = gridObjectData->objectId;
    nameText->SetText(GetObjectName(gridObjectData));
    descriptionText->SetText(GetObjectDescription(gridObjectData));

    // The image is switched off for an object without an icon, so that the card does not keep the
    // picture of the object before it.
    const bool hasIcon = !gridObjectData->icon.empty();
    imageIcon->SetActive(hasIcon);
    if (hasIcon) {
        imageIcon->SetSprite(atlasService.GetSprite(gridObjectData->icon));
    }
}

}  // namespace brinehold
