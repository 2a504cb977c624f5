/*
 * Empties battle waters of floating loot and turns it into mail. `TakeCargoAdrift` removes each
 * crate as it records the contents, and `MailCargoHome` turns such a list into one letter. The
 * caller holds the loot between the two calls, so a list that is dropped is lost.
 */
#include "sea/battles/CargoAdrift.h"

#include <algorithm>
#include <utility>

#include "app/base/constants/WorldIds.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/commands/CommandData.h"
#include "data/records/island/GridObjectData.h"
#include "data/records/sea/ZoneObjectData.h"
#include "entities/GameEntity.h"
#include "entities/components/AllComponents.h"
#include "entities/hud/HUD_Service.h"
#include "island/grid/SceneSystem.h"
#include "island/mail/MailBoxSystem.h"
#include "platform/inject/Injected.h"

namespace brinehold {

std::vector<Loot> TakeCargoAdrift() {
    std::vector<Loot> taken;
    DataProviderSystem& tables = *Injected<DataProviderSystem>();
    SceneSystem& scene = *Injected<SceneSystem>();
    for (const Ref<GameEntity>& adrift : scene.GetAllEntitiesWithType(Constants::ZONE_OBJECT_RESOURCE_SHIP_LOOT_TYPE)) {
        // The destroy mark set below makes a second call skip crates that were already taken.
        if (!adrift->hasZoneObject() || !adrift->hasView() || !adrift->isEnabled() || adrift->isDestroyZoneEntity()) {
            continue;
        }
        const Ref<ZoneObjectData> record = tables.GetZoneObjectData(adrift->objectId());
        const Ref<CommandData> collect = record ? tables.GetCommandData(record->onShipCollectCommand) : nullptr;
        if (!collect || collect->output.empty()) {
            continue;
        }
        // A crate counts for at least one item: a count of 0 yields 1.
        taken.push_back({.objectId = collect->output, .amount = std::max(1, collect->count)});
        adrift->SetIsPersistZoneObject(false);
        adrift->RemoveZoneObject();
        // The HUD is removed while the entity still exists; `Destroy` comes last.
        Injected<HUD_Service>()->RemoveHUD(adrift);
        adrift->SetIsDestroyZoneEntity(true);
        adrift->Destroy();
    }
    return taken;
}

void MailCargoHome(const std::vector<Loot>& cargo, const std::string& letterTemplateId) {
    DataProviderSystem& tables = *Injected<DataProviderSystem>();
    MailBoxSystem::Payload letter;
    for (const Loot& crate : cargo) {
        // Cargo without a grid object record is left out, and if nothing remains no letter goes
        // out.
        if (const Ref<GridObjectData> object = tables.GetGridObjectData(crate.objectId)) {
            letter.push_back({.gridObjectId = crate.objectId, .icon = object->icon, .quantity = crate.amount});
        }
    }
    if (!letter.empty()) {
        Injected<MailBoxSystem>()->SendMessage(letterTemplateId, std::move(letter));
    }
}

}  // namespace brinehold
