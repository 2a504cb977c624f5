/*
 * Fills in an object's title and description once, when the HUD is set up, from translations keyed
 * by the object's id.
 */
#include "island_hud/objects/ObjectDescriptionHUD.h"

#include <string>

#include "commands/utilities/GameUtils.h"
#include "data/queries/DataProviderSystem.h"
#include "entities/GameEntity.h"
#include "platform/scene/templates/ScriptRegistry.h"
#include "platform/widgets/Localization.h"
#include "platform/widgets/Text.h"

namespace brinehold {

REGISTER_SCRIPT(ObjectDescriptionHUD);

void ObjectDescriptionHUD::Setup(const std::string& hudId, const Ref<GameEntity>& owner) {
    HUD_Object::Setup(hudId, owner);
    // Read from entity, so the base Setup has to run first. For an id "barrel" the keys are
    // "GridObjects/barrel" for the title and "GridObjectsDescription/barrel" for the text.
    const std::string objectId = entity->objectId();
    const std::string text = Localization::Translate("GridObjectsDescription/" + objectId);
    // The ship's parts are not grid objects, and have no figures to fill in.
    const Ref<GridObjectData> data = dataProvider->GetGridObjectData(objectId);
    title->SetText(Localization::Translate("GridObjects/" + objectId));
    description->SetText(data ? GameUtils::UpdateGridObjectDescriptionText(data, text) : text);
}

}  // namespace brinehold
