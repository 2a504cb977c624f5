/*
 * Looks up an object's name and description by its `objectId`, each under its own translation
 * prefix, and has `GameUtils` work the record into the description.
 */
#include "ui/hud/ObjectTexts.h"

#include "commands/utilities/GameUtils.h"
#include "data/records/island/GridObjectData.h"
#include "platform/widgets/Localization.h"

namespace brinehold {

std::string GetObjectName(const Ref<GridObjectData>& gridObjectData) {
    return Localization::Translate("GridObjects/" + gridObjectData->objectId);
}

std::string GetObjectDescription(const Ref<GridObjectData>& gridObjectData) {
    return GameUtils::UpdateGridObjectDescriptionText(
        gridObjectData, Localization::Translate("GridObjectsDescription/" + gridObjectData->objectId));
}

}  // namespace brinehold
