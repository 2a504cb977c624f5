/*
 * Converts saves whose player stands in one of the early zones. PreExecute wipes the store when
 * the save has a visited list without the camp island. Execute handles a list with the camp: it
 * drops the other visited islands with their crew and equipment, and puts the player at the camp
 * in the revisited zone. Both steps raise the reset flag for an early-zone player, and both rely
 * on HasVisitedIslandList, which reads the stored text and not the record in memory.
 */
#include "migrations/DataMigratorBlock0_15_0to0_16_0.h"

#include <optional>

#include "app/base/constants/DataKeys.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/config/ApplicationConfig.h"
#include "data/records/save/RuntimeChaptersProgressionData.h"
#include "data/records/save/RuntimeCrewData.h"
#include "data/records/save/RuntimeLevelData.h"
#include "data/records/save/RuntimePlayerData.h"
#include "data/records/save/RuntimeProgressionData.h"
#include "data/records/save/RuntimeShipData.h"
#include "data/runtime/RuntimeCrewDataService.h"
#include "data/runtime/RuntimePlayerDataService.h"
#include "data/runtime/RuntimeProgressionDataService.h"
#include "data/runtime/RuntimeShipDataService.h"
#include "data/store/DatabaseService.h"
#include "island/persistence/RuntimeLevelDataService.h"
#include "platform/core/Lists.h"
#include "platform/json/JsonValue.h"
#include "progression/tutorial/TutorialService.h"

namespace brinehold {

namespace {

constexpr char CampIsland[] = "camp_island_level";
constexpr char RevisitedZone[] = "zone_level_1_rev";
const std::vector<std::string> EarlyZones = {"zone_level_0", "zone_level_1"};
const std::vector<std::string> RetiredCampObjects = {"black_market_0", "trade_fleet_0"};
constexpr char RetiredUiPart[] = "open_chapter_panel";

// Removes the members that share both id and uniqueId with the object, so others of the same id
// stay. Null members are left in place.
template <class Member, class Object>
void RemoveMatching(std::vector<Ref<Member>>& members, const Object& object) {
    std::erase_if(members, [&](const Ref<Member>& member) {
        return member && member->id == object.id && member->uniqueId == object.uniqueId;
    });
}

}  // namespace

const std::vector<std::string>& DataMigratorBlock0_15_0to0_16_0::AbVariantKeys() {
    static const std::vector<std::string> keys = {"game_configs_variants", "tile_maps_variants",
                                                  "game_configs_variants_applied", "ab_test_key",
                                                  "ab_test_variant_key"};
    return keys;
}

std::vector<std::string> DataMigratorBlock0_15_0to0_16_0::GetTutorialEnabledUIs() {
    return {"zone_hud.open_world_map",  "level_hud.open_world_map",        "mini_map.mini_map",
            "zone_hud.anchor",          "level_hud.crew_selection",        "level_hud.ship_details",
            "level_hud.island_details", "currency_hud.sc_container",       "level_hud.item_shop",
            "level_hud.camp_island",    "level_hud.parent_information_ui", "pirate_level_hud.pirate_level_hud"};
}

Ref<RuntimePlayerData> DataMigratorBlock0_15_0to0_16_0::runtimePlayerData() {
    return runtimePlayerDataService->GetRuntimePlayerData();
}

Ref<RuntimeProgressionData> DataMigratorBlock0_15_0to0_16_0::runtimeProgressionData() {
    return runtimeProgressionDataService->GetRuntimeProgressionData();
}

Ref<RuntimeCrewData> DataMigratorBlock0_15_0to0_16_0::runtimeCrewData() {
    return runtimeCrewDataService->GetRuntimeCrewData();
}

Ref<RuntimeShipData> DataMigratorBlock0_15_0to0_16_0::runtimeShipData() {
    return runtimeShipDataService->GetRuntimeShipData();
}

// The early zones do not include the revisited zone, so once Execute has moved the player there,
// another run stops at this check.
bool DataMigratorBlock0_15_0to0_16_0::IsInEarlyZone(const RuntimePlayerData& player) const {
    return Lists::Contains(EarlyZones, player.currentZoneLevelId);
}

// A save that never wrote the visited list is not the same as one with an empty list: only the latter is known not to
// have reached the camp, so only it is wiped. The record in memory cannot tell them apart once anything has read it,
// so the check reads the stored text.
bool DataMigratorBlock0_15_0to0_16_0::HasVisitedIslandList() const {
    if (!databaseService->HasKey(Constants::DB_KEY_PROGRESSION_DATA)) {
        return false;
    }
    // Text that does not parse ends as false, the same answer as for a missing key.
    const std::optional<JsonValue> entry =
        JsonValue::TryParse(databaseService->GetStoredJsonValue(Constants::DB_KEY_PROGRESSION_DATA));
    const JsonValue* value = entry ? entry->Find("value") : nullptr;
    if (!value) {
        return false;
    }
    // A value read from the disk may still be the text of its JSON.
    std::optional<JsonValue> parsed;
    // For example, an entry whose value is the text {"visitedIslands":[]} is a string here, is
    // parsed into an object, and counts as having a list even though that list is empty.
    if (value->IsString()) {
        parsed = JsonValue::TryParse(value->AsString());
        // The pointer now aims into parsed, which is declared outside this block so that it lives
        // until the lookup below.
        value = parsed ? &*parsed : nullptr;
    }
    const JsonValue* visited = value ? value->Find("visitedIslands") : nullptr;
    return visited && visited->IsArray();
}

void DataMigratorBlock0_15_0to0_16_0::PreExecute() {
    // Handing the keys to the cloud wakes its listeners, which may read the progression record: look first.
    const bool hasVisitedIslandList = HasVisitedIslandList();
    // The variant keys are cleared for every save, before the zone check, and not only for
    // early-zone players.
    databaseService->ClearKeys(AbVariantKeys(), /*saveToCloud=*/true);
    const Ref<RuntimePlayerData> player = StoredPlayerData();
    if (!player || !IsInEarlyZone(*player)) {
        return;
    }
    if (hasVisitedIslandList) {
        const Ref<RuntimeProgressionData> progression = runtimeProgressionData();
        if (progression && !Lists::Contains(progression->visitedIslands, CampIsland)) {
            // The application config is read before the wipe and put back after it, as ClearAll
            // would otherwise take it along.
            const auto config = databaseService->Get<Ref<ApplicationConfig>>(Constants::DB_KEY_APP_CONFIG);
            databaseService->ClearAll(/*saveToCloud=*/true);
            databaseService->Set(Constants::DB_KEY_APP_CONFIG, config, /*persist=*/false, /*flush=*/false);
        }
    }
    // The flag is set after the possible wipe so that ClearAll cannot remove it. It is also set
    // when nothing was wiped.
    databaseService->Set(Constants::DB_KEY_RESET_PROGRESS, true, /*persist=*/false, /*flush=*/false);
}

// Returns true when the island is to be left off the visited list, and false when it stays.
// Execute builds the new list from these answers.
bool DataMigratorBlock0_15_0to0_16_0::DropVisitedIsland(const std::string& islandId) {
    const Ref<RuntimeLevelData> level = runtimeLevelDataService->GetRuntimeLevelData(islandId);
    if (!level) {
        return true;
    }
    // The camp keeps its record and loses only the retired objects in it.
    if (islandId == CampIsland) {
        std::erase_if(level->runtimeGridObjects, [](const Ref<RuntimeGridObjectData>& object) {
            return object && Lists::Contains(RetiredCampObjects, object->id);
        });
        return false;
    }
    std::erase(runtimeProgressionData()->claimedIslands, islandId);
    // The level's record is the only source here for which crew and equipment came from the
    // island, so both clean-ups must run before the record is deleted.
    if (const Ref<RuntimeCrewData> crew = runtimeCrewData()) {
        for (const auto& crewObject : level->runtimeCrewObjectData) {
            if (!crewObject) {
                continue;
            }
            RemoveMatching(crew->availableCrewMembers, *crewObject);
            RemoveMatching(crew->discoveredCrewMembers, *crewObject);
        }
    }
    if (const Ref<RuntimeShipData> ship = runtimeShipData()) {
        for (const auto& object : level->runtimeGridObjects) {
            // Grid objects of all sorts share this list, so only ids with equipment data are
            // matched against the ship's pieces. As with crew, id and uniqueId must both agree.
            if (object && dataProviderSystem->GetEquipmentData(object->id)) {
                std::erase_if(ship->AvailableEquipments, [&](const Ref<RuntimeShipEquipmentData>& piece) {
                    return piece && piece->Id == object->id && piece->UniqueId == object->uniqueId;
                });
            }
        }
    }
    runtimeLevelDataService->DeleteRuntimeLevelData(islandId);
    return true;
}

void DataMigratorBlock0_15_0to0_16_0::Execute() {
    const Ref<RuntimePlayerData> player = StoredPlayerData();
    if (!player || !IsInEarlyZone(*player)) {
        return;
    }
    const Ref<RuntimeProgressionData> progression = StoredProgressionData();
    // The camp must be in a list that was really stored. Any other early-zone save skips the
    // conversion and only gets the reset flag below.
    if (progression && HasVisitedIslandList() && Lists::Contains(progression->visitedIslands, CampIsland)) {
        // Walk a copy: dropping an island edits the live list.
        std::vector<std::string> kept;
        for (const std::string& islandId : std::vector<std::string>(progression->visitedIslands)) {
            if (!DropVisitedIsland(islandId)) {
                kept.push_back(islandId);
            }
        }
        // The list is replaced only after the walk, with the islands for which DropVisitedIsland
        // returned false.
        progression->visitedIslands = kept;
        // The key is checked first, so a save without a stored crew record skips this step without
        // asking the crew service for one.
        if (const Ref<RuntimeCrewData> crew =
                databaseService->HasKey(Constants::DB_KEY_CREW_DATA) ? runtimeCrewData() : nullptr) {
            crew->depotCrewMembers.clear();
        }
        // The records of both early zones go, because the player continues in the revisited zone.
        for (const std::string& zone : EarlyZones) {
            runtimeLevelDataService->DeleteRuntimeLevelData(zone);
        }
        player->currentZoneLevelId = RevisitedZone;
        player->currentIslandLevelId = CampIsland;
        for (const std::string& ui : GetTutorialEnabledUIs()) {
            // Entries already enabled are not added twice, and their order stays.
            if (!Lists::Contains(player->enabledUI, ui)) {
                player->enabledUI.push_back(ui);
            }
        }
        // The name is searched for anywhere in the entry, so the retired part goes whatever prefix
        // stands before it. None of the entries added above contains it.
        std::erase_if(player->enabledUI,
                      [](const std::string& ui) { return ui.find(RetiredUiPart) != std::string::npos; });
        // Areas opened in the old zones are forgotten, and just one area in each of the two
        // revisited zones starts unlocked.
        progression->zoneAreasUnlocked.clear();
        progression->zoneAreasUnlocked["zone_level_0_rev"] = {"ZoneObjects"};
        progression->zoneAreasUnlocked[RevisitedZone] = {"ZoneObjects_0"};
        tutorialService->CompleteAllTutorials();
        // An empty record replaces the chapter progress, so chapters start from their defaults.
        databaseService->SetRuntimePersistData(Constants::DB_KEY_CHAPTERS_PROGRESSION_DATA,
                                               MakeRef<RuntimeChaptersProgressionData>());
    }
    databaseService->Set(Constants::DB_KEY_RESET_PROGRESS, true, /*persist=*/false, /*flush=*/false);
}

}  // namespace brinehold
