/*
 * Takes surplus docks out of the save in two independent passes, first from the camp level's
 * object list and then from the payload lines of the player's messages. The level pass hands its
 * record to the level service only when it removed something. The mailbox pass edits the stored
 * player record in place and makes no save call itself.
 */
#include "migrations/DataMigratorBlock0_25_0to0_25_3.h"

#include <string>
#include <vector>

#include "data/records/save/RuntimeGridObjectData.h"
#include "data/records/save/RuntimeLevelData.h"
#include "data/records/save/RuntimePlayerData.h"
#include "data/records/save/RuntimePlayerMessageData.h"
#include "data/store/DatabaseService.h"
#include "island/persistence/RuntimeLevelDataService.h"
#include "platform/core/Lists.h"

namespace brinehold {

namespace {

constexpr char CampIsland[] = "camp_island_level";

bool OnDefaultDockCell(const RuntimeGridObjectData& object) {
    // A dock at x 0, y 10 is kept; one at x 0, y 12 counts as extra.
    return object.x == 0 && (object.y == 10 || object.y == 15);
}

}  // namespace

void DataMigratorBlock0_25_0to0_25_3::Execute() {
    RemoveExtraDocks();
    RemoveDocksFromMailbox();
}

void DataMigratorBlock0_25_0to0_25_3::RemoveExtraDocks() {
    const Ref<RuntimeLevelData> camp = runtimeLevelDataService->GetRuntimeLevelData(CampIsland);
    if (!camp) {
        return;
    }
    const auto extra = Lists::Where(camp->runtimeGridObjects, [](const Ref<RuntimeGridObjectData>& object) {
        // Null entries fail this test, so they stay in the list untouched.
        return object && object->typeId == "dock" && !OnDefaultDockCell(*object);
    });
    if (extra.empty()) {
        return;
    }
    for (const auto& dock : extra) {
        Lists::RemoveFirst(camp->runtimeGridObjects, dock);
    }
    runtimeLevelDataService->SaveRuntimeLevelData(CampIsland, camp, /*flush=*/false);
}

void DataMigratorBlock0_25_0to0_25_3::RemoveDocksFromMailbox() {
    const Ref<RuntimePlayerData> player = StoredPlayerData();
    if (!player) {
        return;
    }
    // Walk a copy, since emptied letters leave the live list. No mailbox event: nothing shows it yet.
    auto& live = player->messages;
    const std::vector<Ref<RuntimePlayerMessageData>> messages = live;
    for (auto message = messages.rbegin(); message != messages.rend(); ++message) {
        // A letter that carried no payload to begin with is skipped here, so only letters emptied
        // by this pass are removed.
        if (!*message || (*message)->payload.empty()) {
            continue;
        }
        auto& payload = (*message)->payload;
        std::erase_if(payload, [](const RuntimePlayerMessagePayloadData& line) {
            // This is a substring match, so "dock_1" and "old_dock" would both go.
            return line.gridObjectId.find("dock") != std::string::npos;
        });
        if (payload.empty()) {
            Lists::RemoveFirst(live, *message);
        }
    }
}

}  // namespace brinehold
