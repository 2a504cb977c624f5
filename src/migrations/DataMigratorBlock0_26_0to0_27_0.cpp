/*
 * Appends the chat preview's id to the stored player's enabled interface list when the battle
 * panel's id is already there, and otherwise leaves the record as it is.
 */
#include "migrations/DataMigratorBlock0_26_0to0_27_0.h"

#include <string>

#include "data/records/save/RuntimePlayerData.h"
#include "data/store/DatabaseService.h"
#include "platform/core/Lists.h"

namespace brinehold {

void DataMigratorBlock0_26_0to0_27_0::Execute() {
    EnableGlobalChatPreview();
}

void DataMigratorBlock0_26_0to0_27_0::EnableGlobalChatPreview() {
    const Ref<RuntimePlayerData> player = StoredPlayerData();
    if (!player || !Lists::Contains(player->enabledUI, std::string("level_hud.open_pvp_panel"))) {
        return;
    }
    player->enabledUI.push_back("level_hud.global_chat_preview");
}

}  // namespace brinehold
