/*
 * Fills in the view of a single piece of content. The plain set-up turns an object id into a
 * sprite; the equipment one builds on that and adds a gradient or a rarity colour, while the crew
 * one goes by its own record and adds stars.
 */
#include "island_hud/chests/LockedObjectContentViewPresenters.h"

#include <string>

#include "app/base/sprites/SpriteAtlasService.h"
#include "app/base/utils/NodeExtensions.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/config/GameConfig.h"
#include "data/records/crew/CrewMemberData.h"
#include "data/records/equipment/EquipmentData.h"
#include "data/records/island/GridObjectData.h"
#include "platform/core/EnumNames.h"
#include "platform/core/Numbers.h"
#include "platform/core/Strings.h"
#include "platform/scene/Node.h"
#include "platform/scene/templates/ScriptRegistry.h"
#include "platform/widgets/Image.h"

namespace brinehold {

REGISTER_SCRIPT(LockedObjectContentViewPresenter);
REGISTER_SCRIPT(EquipmentLockedObjectContentViewPresenter);
REGISTER_SCRIPT(CrewLockedObjectContentViewPresenter);

void LockedObjectContentViewPresenter::Setup(const std::string& objectId) {
    const Ref<GridObjectData> data = dataProviderSystem->GetGridObjectData(objectId);
    // An id with no object record is used as the sprite name.
    icon->SetSprite(spriteAtlasService->GetSprite(data ? data->icon : objectId));
}

void EquipmentLockedObjectContentViewPresenter::Setup(const EquipmentData& equipmentData) {
    LockedObjectContentViewPresenter::Setup(equipmentData.id);
    const bool legendary = equipmentData.rarity == RarityType::Legendary;
    // Set both ways, so a view reused after a legendary item loses the gradient. Legendary items
    // then skip the configured colours.
    gradientUiShader->SetActive(legendary);
    if (legendary) {
        return;
    }
    for (const auto& [rarity, colour] : dataProviderSystem->GetGameConfig()->rarityColor) {
        // Rarities are matched by name, ignoring case. The first match ends the search even if its
        // colour text cannot be parsed, in which case the backing keeps the colour it had.
        if (!Strings::EqualsIgnoreCase(EnumName(rarity), EnumName(equipmentData.rarity))) {
            continue;
        }
        if (const auto parsed = Color::TryParse(colour)) {
            backing->color = *parsed;
        }
        return;
    }
}

void CrewLockedObjectContentViewPresenter::Setup(const std::string& crewMemberObjectId) {
    const Ref<CrewMemberData> member = dataProviderSystem->GetCrewMemberData(crewMemberObjectId);
    // Stays 0 for an unknown member, whose icon is also left unchanged.
    int shownStars = 0;
    if (member) {
        icon->SetSprite(spriteAtlasService->GetSprite(member->icon));
        // The fraction is dropped, not rounded: a star level of 2.9 counts as 2.
        shownStars = Numbers::TruncateToInt(member->starLevel);
    }
    ExtensionMethods::ShowFirst(stars, shownStars);
}

}  // namespace brinehold
