/*
 * Finds camp buildings and converters that the player should own by now but that the save has
 * lost, and gives them back. `TryToApplyPatch` walks the camp's configuration in two passes. Lost
 * buildings are put back on their configured cell, and what stood there goes to the mailbox.
 * Converters can be merged, so they are compared by total worth, and the shortfall is mailed. Both
 * passes read the levels, the crates and the mailbox, so the second one sees what the first has
 * changed. The ids given back by both go into one report.
 */
#include "data/versions/DataPatcherMissingBuildings.h"

#include <algorithm>

#include "analytics/AnalyticTracker.h"
#include "app/base/constants/TemplateIds.h"
#include "app/base/constants/WorldIds.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/island/CampBuildingsData.h"
#include "data/records/island/GridObjectData.h"
#include "data/records/save/RuntimeLevelData.h"
#include "data/records/save/RuntimeProgressionData.h"
#include "data/runtime/RuntimeProgressionDataService.h"
#include "data/versions/MigrationUtils.h"
#include "island/persistence/RuntimeLevelDataService.h"
#include "platform/core/Errors.h"
#include "platform/core/Format.h"
#include "platform/core/Lists.h"
#include "platform/core/Numbers.h"
#include "platform/core/Strings.h"

namespace brinehold {
namespace {

using Ids = std::vector<std::string>;
using Levels = std::vector<Ref<RuntimeLevelData>>;

constexpr const char* MailTemplate = Constants::MAIL_TEMPLATE_ID_PATCHER_MOVED_OBJECTS_MISSING_BUILDING_TEMPLATE;
constexpr char DockMarker[] = "dock_";
constexpr char ShopId[] = "shop_0";
constexpr char CampChestId[] = "unlocked_camp_chest";
/// The camp's chest turns into the other two as the days go by.
constexpr const char* CampChestForms[] = {CampChestId, "locked_daily_chest", "unlocked_daily_chest"};

Ids ImportantObjectIds() {
    // The loops below include this value, so they cover rarities 0 to 4.
    constexpr int LastRarity = 4;
    Ids ids;
    Lists::AddRange(ids, MigrationUtils::NumberedIds("dock_", 0, 7));
    Lists::AddRange(ids, {ShopId, "pierce_wonder_0", "impact_wonder_0", "blast_wonder_0", "mail_building_0",
                          "salvage_building", "crew_fusion_building_0", "camp_quest_building_0",
                          "fisherman_skul_bone_building", "fleet_building_0", "T1_converter_1_lvl_0",
                          "T1_converter_2_lvl_0", "T1_converter_0_lvl_0", CampChestId, "T2_converter_4_lvl_0"});
    Lists::AddRange(ids, MigrationUtils::NumberedIds("dynamic_trader_", 0, 2));
    for (int rarity = 0; rarity <= LastRarity; ++rarity) {
        Lists::AddRange(ids, MigrationUtils::NumberedIds("resist_", 0, 2, "_rarity_" + ToText(rarity)));
    }
    ids.emplace_back("weapon_1_rarity_0_tutorial");
    for (int rarity = 0; rarity <= LastRarity; ++rarity) {
        // The loop variable is a `std::string` because the list holds plain character pointers,
        // which cannot be joined with `+`.
        for (const std::string family : {"weapon", "weapon_aoe", "weapon_paoe", "weapon_trail"}) {
            Lists::AddRange(ids, MigrationUtils::NumberedIds(family + "_", 0, 2, "_rarity_" + ToText(rarity)));
        }
    }
    Lists::AddRange(ids,
                    {"locked_weapon_paoe_1_rarity_2", "locked_weapon_aoe_0_rarity_2", "locked_weapon_paoe_2_rarity_2",
                     "locked_weapon_trail_1_rarity_3", "locked_weapon_aoe_2_rarity_3"});
    for (const std::string specialty : {"blast", "impact", "pierce"}) {
        Lists::AddRange(ids, MigrationUtils::NumberedIds(specialty + "_figurehead_", 1, 10));
    }
    return ids;
}

bool IsItemADock(const CampBuildingsData& row) {
    return Strings::Contains(row.objectId, DockMarker);
}

bool IsItemAMailbox(const CampBuildingsData& row) {
    return Strings::Contains(row.objectId, "mail_building");
}

bool IsItemAWonder(const CampBuildingsData& row) {
    return MigrationUtils::IsWonder(row.objectId);
}

// Cuts off the last character, so "pierce_wonder_0" becomes "pierce_wonder_". This relies on the
// tier being a single digit at the end of the id.
std::string GetWonderPrefix(const CampBuildingsData& row) {
    return row.objectId.substr(0, row.objectId.size() - 1);
}

bool IsCloudUnlocked(const CampBuildingsData& row, const RuntimeLevelData& camp) {
    // A row without a cloud is open from the start. Otherwise the cloud is an object in the camp,
    // and the place is open once that object is gone.
    return row.cloudId.empty() || !MigrationUtils::DoesGridObjectExist(camp, row.cloudId);
}

std::vector<Ref<RuntimeGridObjectData>> ObjectsOnCellOf(const CampBuildingsData& row, const RuntimeLevelData& camp) {
    return Lists::Where(camp.runtimeGridObjects,
                        [&](const auto& object) { return object->x == row.positionX && object->y == row.positionY; });
}

bool IsItemInsideDeadLand(const RuntimeLevelData& camp, const CampBuildingsData& row) {
    // Dead land hides the object it covers, so the building is looked for in what the land
    // contains and not under the land's own id.
    return Lists::Any(ObjectsOnCellOf(row, camp),
                      [&](const auto& object) { return object->deadLandContainedGridObject == row.objectId; });
}

bool IsAnyDockInPlace(const CampBuildingsData& row, const RuntimeLevelData& camp) {
    // Any dock on the cell will do. A row for "dock_0" is satisfied by a "dock_3" standing there.
    return Lists::Any(ObjectsOnCellOf(row, camp),
                      [](const auto& object) { return Strings::Contains(object->id, DockMarker); });
}

/// What the levels' crates still hold of the object.
std::vector<Loot> LootInCrates(const std::string& objectId, const Levels& levels) {
    std::vector<Loot> found;
    for (const Ref<RuntimeLevelData>& level : levels) {
        for (const Ref<RuntimeGridObjectData>& object : level->runtimeGridObjects) {
            // A crate whose loot was never set has nothing to search.
            if (object->id == Constants::ORDER_CHANGE_CRATE_ID && object->remainingLoot) {
                Lists::AddRange(found, Lists::Where(*object->remainingLoot,
                                                    [&](const Loot& loot) { return loot.objectId == objectId; }));
            }
        }
    }
    return found;
}

bool DoesGridObjectExist(const std::string& objectId, const Levels& levels) {
    const auto standsSomewhere = [&](const std::string& id) {
        return Lists::Any(levels, [&](const auto& level) { return MigrationUtils::DoesGridObjectExist(*level, id); });
    };
    // The chest changes its id with the days, so looking for the configured id alone would bring
    // in a second chest while a daily one stands there.
    if (objectId == CampChestId) {
        return Lists::Any(CampChestForms, standsSomewhere);
    }
    return standsSomewhere(objectId) || !LootInCrates(objectId, levels).empty();
}

/// Buried objects count too. Without `matchCase` an id need only contain `objectId`.
int GetAmountOfObjectsInGrid(const std::string& objectId, bool matchCase, const Levels& levels) {
    const auto matches = [&](const std::string& id) {
        return matchCase ? id == objectId : Strings::Contains(id, objectId);
    };
    return Lists::Sum(levels, [&](const Ref<RuntimeLevelData>& level) {
        return Lists::Count(level->runtimeGridObjects, [&](const Ref<RuntimeGridObjectData>& object) {
            // One object adds at most one to the count, even if its own id and the buried one both
            // match.
            return matches(object->id) || matches(object->deadLandContainedGridObject);
        });
    });
}

// A large building at (4, 7) takes (4, 7), (5, 7), (4, 8) and (5, 8). The shop takes two cells,
// (4, 7) and (4, 8), and other buildings just their own.
std::vector<IntVector2> CellsOf(const CampBuildingsData& row) {
    const int x = row.positionX;
    const int y = row.positionY;
    if (row.isMultipleCellSize) {
        return {{x, y}, {x + 1, y}, {x, y + 1}, {x + 1, y + 1}};
    }
    if (row.objectId == ShopId) {
        return {{x, y}, {x, y + 1}};
    }
    return {{x, y}};
}

/// "T1_converter_1" for "T1_converter_1_lvl_0".
std::string ConverterTypeOf(const std::string& objectId) {
    Ids parts = Strings::Split(objectId, '_');
    // "T1_converter_1_lvl_0" splits into five parts, of which the first three are kept. The
    // minimum stops `resize` from padding a shorter id with empty parts.
    parts.resize(std::min<std::size_t>(parts.size(), 3));
    return Strings::Join("_", parts);
}

std::string ConverterId(const std::string& typeId, int tier) {
    return Format("{0}_lvl_{1}", typeId, tier);
}

/// In converters of tier 0: 1, 2, 4, 9, 16 and so on.
int ConverterWorth(int tier) {
    // Squares alone would give 0 for tier 0 and 1 for tier 1, so the first two tiers are worked
    // out separately.
    return tier < 2 ? tier + 1 : tier * tier;
}

Ids SendMissingConvertersToMailbox(const std::vector<ConverterBuildingData>& tallies) {
    Ids sent;
    for (const ConverterBuildingData& tally : tallies) {
        const std::string id = ConverterId(tally.TypeId, 0);
        // With a worth of 2 where 5 are due, three tier 0 converters go out, each in a mail of its
        // own. A surplus sends nothing. The id is noted once per mail, so the report shows how
        // many were lost.
        for (int count = tally.CountHowManyItHas; count < tally.CountHowManyShouldHave; ++count) {
            MigrationUtils::SendObjectsToMail({{.gridObjectId = id, .quantity = 1}}, MailTemplate);
            sent.push_back(id);
        }
    }
    return sent;
}

void ReportToAnalytics(const Ids& allMissingBuildings) {
    AnalyticTracker::SendGenericErrorEvent("BH-4088", "[Patcher][Missing Buildings] Missing important buildings",
                                           allMissingBuildings);
}

}  // namespace

DataPatcherMissingBuildings::DataPatcherMissingBuildings()
    : importantBuildingsNamesToIgnoreWhenSwapping(ImportantObjectIds()) {}

void DataPatcherMissingBuildings::TryToApplyPatch() {
    const Ref<RuntimeLevelData> camp = runtimeLevelDataService->GetRuntimeLevelData(Constants::CAMP_LEVEL_ID);
    // Without a camp record there is nothing to compare, and both passes rely on the camp being
    // there.
    if (!camp) {
        return;
    }
    // Buildings come first, because clearing their cells can move other objects to the mailbox.
    // The converter tally then counts the grid and the mailbox as they stand after those moves.
    Ids missing = ApplyPatchToBuildings(camp);
    Lists::AddRange(missing, ApplyPatchToConverters(camp));
    if (!missing.empty()) {
        ReportToAnalytics(missing);
    }
}

Ids DataPatcherMissingBuildings::ApplyPatchToBuildings(const Ref<RuntimeLevelData>& runtimeLevelData) {
    Ids restored;
    for (const Ref<CampBuildingsData>& row : dataProviderSystem->GetCampBuildingConfig()) {
        // Converters are left to the second pass: a merged one no longer has the configured id and
        // would look lost here.
        if (row->isConverter || !IsDue(*row, *runtimeLevelData)) {
            continue;
        }
        if (const std::optional<std::string> missingId = FindMissingBuilding(*row, runtimeLevelData)) {
            // The row is copied because the configuration is shared, and the id to put back may be
            // a higher wonder tier than the one the row names.
            CampBuildingsData building = *row;
            building.objectId = *missingId;
            SwapOrRemoveItemAndSendItToMailbox(building, *runtimeLevelData);
            restored.push_back(*missingId);
        }
    }
    return restored;
}

Ids DataPatcherMissingBuildings::ApplyPatchToConverters(const Ref<RuntimeLevelData>& runtimeLevelData) {
    std::vector<ConverterBuildingData> tallies = GrabConvertersUserShouldHave(*runtimeLevelData);
    ReduceAllConvertersToTier0(tallies, WithPremiumLand(runtimeLevelData));
    return SendMissingConvertersToMailbox(tallies);
}

Levels DataPatcherMissingBuildings::WithPremiumLand(const Ref<RuntimeLevelData>& camp) {
    const Ref<RuntimeLevelData> premiumLand =
        runtimeLevelDataService->GetRuntimeLevelData(Constants::PREMIUM_LAND_LEVEL_ID);
    // The premium land has no record for some players. Where it has one, objects standing there
    // count as owned too.
    return premiumLand ? Levels{camp, premiumLand} : Levels{camp};
}

bool DataPatcherMissingBuildings::IsDue(const CampBuildingsData& row, const RuntimeLevelData& camp) {
    // A building is expected only when the player has reached its level and its cloud is gone;
    // until then its absence is normal.
    return IsLevelUnlocked(row) && IsCloudUnlocked(row, camp);
}

bool DataPatcherMissingBuildings::IsLevelUnlocked(const CampBuildingsData& row) {
    return runtimeProgressionDataService->GetRuntimeProgressionData()->pirateLevel >= row.pirateLevel;
}

bool DataPatcherMissingBuildings::IsItemDiscovered(const CampBuildingsData& row) {
    return Lists::Contains(runtimeProgressionDataService->GetRuntimeProgressionData()->discoveredItems, row.objectId);
}

Ids DataPatcherMissingBuildings::DiscoveredItemsContaining(const std::string& part) {
    return Lists::Where(runtimeProgressionDataService->GetRuntimeProgressionData()->discoveredItems,
                        [&](const std::string& item) { return Strings::Contains(item, part); });
}

// Gives the id to put back, or nothing when the building is not lost. For most buildings that is
// the row's own id, but for a wonder it can be another tier.
std::optional<std::string> DataPatcherMissingBuildings::FindMissingBuilding(const CampBuildingsData& row,
                                                                            const Ref<RuntimeLevelData>& camp) {
    // A building still waiting in the mail is not lost, and putting it back would give the player
    // two.
    if (MigrationUtils::DoesObjectExistsInMailbox(row.objectId)) {
        return std::nullopt;
    }
    // Docks are judged by their cell, before the search through the levels: a dock elsewhere does
    // not stand in for the one that belongs here.
    if (IsItemADock(row)) {
        const bool isInPlace = IsItemInsideDeadLand(*camp, row) || IsAnyDockInPlace(row, *camp);
        return !isInPlace && IsItemDiscovered(row) ? std::optional(row.objectId) : std::nullopt;
    }
    const Levels levels = WithPremiumLand(camp);
    if (DoesGridObjectExist(row.objectId, levels)) {
        return std::nullopt;
    }
    if (IsWonderDiscovered(row)) {
        return FindMissingWonder(row, levels);
    }
    // The mailbox building is put back whether or not it was discovered. Other buildings must have
    // been discovered, so one the player never had is not handed out. A wonder with no discovered
    // tier ends here too and gives nothing.
    return IsItemAMailbox(row) || IsItemDiscovered(row) ? std::optional(row.objectId) : std::nullopt;
}

std::optional<std::string> DataPatcherMissingBuildings::FindMissingWonder(const CampBuildingsData& row,
                                                                          const Levels& levels) {
    const auto exists = [&](const std::string& id) { return DoesGridObjectExist(id, levels); };
    const std::string nextTier = GetDiscoveredWonderTierPlusOne(row);
    // The next tier is looked for as well, since it may already stand in a level without being on
    // the list of discovered items.
    if (Lists::Any(GetAllDiscoveredWondersOfType(row), exists) || exists(nextTier)) {
        return std::nullopt;
    }
    return nextTier;
}

bool DataPatcherMissingBuildings::IsWonderDiscovered(const CampBuildingsData& row) {
    return IsItemAWonder(row) && !GetAllDiscoveredWondersOfType(row).empty();
}

Ids DataPatcherMissingBuildings::GetAllDiscoveredWondersOfType(const CampBuildingsData& row) {
    return DiscoveredItemsContaining(GetWonderPrefix(row));
}

// Counts the discovered tiers and takes the count as the next tier's number, which fits because
// tiers start at 0. With "pierce_wonder_0" and "pierce_wonder_1" discovered, it gives
// "pierce_wonder_2", or "pierce_wonder_1" if the content has no such tier. At least one tier must
// be discovered, or the fallback would end in -1; `FindMissingBuilding` checks that first.
std::string DataPatcherMissingBuildings::GetDiscoveredWonderTierPlusOne(const CampBuildingsData& row) {
    const int discovered = static_cast<int>(GetAllDiscoveredWondersOfType(row).size());
    const std::string nextTier = GetWonderPrefix(row) + ToText(discovered);
    return dataProviderSystem->GetGridObjectData(nextTier) ? nextTier : GetWonderPrefix(row) + ToText(discovered - 1);
}

void DataPatcherMissingBuildings::SwapOrRemoveItemAndSendItToMailbox(const CampBuildingsData& row,
                                                                     RuntimeLevelData& camp) {
    const Ref<GridObjectData> building = dataProviderSystem->GetGridObjectData(row.objectId);
    // Checked before anything is moved, so bad content leaves the camp and the mailbox as they
    // were.
    if (!building) {
        throw ContentError(Format("The camp building \"{0}\" is not a grid object.", row.objectId));
    }
    // One message gathers what is displaced from all the building's cells. The cells are emptied
    // before the building is created, so the clearing meets only what stood there before.
    MigrationUtils::MailPart displaced = MigrationUtils::CreateObjectsMailMessage();
    for (const IntVector2 cell : CellsOf(row)) {
        MigrationUtils::EmptyCellBySendingObjectsToMailBox(*dataProviderSystem, camp, cell.x, cell.y,
                                                           importantBuildingsNamesToIgnoreWhenSwapping, &displaced);
    }
    MigrationUtils::CreateBasicRuntimeObject(camp, row.positionX, row.positionY, row.objectId, building->typeId);
    MigrationUtils::SendObjectsToMail(displaced, MailTemplate);
}

std::vector<ConverterBuildingData> DataPatcherMissingBuildings::GrabConvertersUserShouldHave(
    const RuntimeLevelData& camp) {
    OrderedMap<std::string, ConverterBuildingData> tallies;
    for (const Ref<CampBuildingsData>& row : dataProviderSystem->GetCampBuildingConfig()) {
        if (row->isConverter && IsDue(*row, camp)) {
            const std::string typeId = ConverterTypeOf(row->objectId);
            // The first row of a type creates its tally and later ones add to it. Two due rows of
            // "T1_converter_1_lvl_0" make one tally that expects 2.
            ConverterBuildingData& tally = tallies[typeId];
            tally.TypeId = typeId;
            ++tally.CountHowManyShouldHave;
        }
    }
    return tallies.Values();
}

// Turns what the player owns of each type into a number of tier 0 converters, the unit in which
// the expected count is kept. One of tier 0 on the grid and two of tier 2 in the mailbox make 1 *
// 1 + 2 * 4 = 9.
void DataPatcherMissingBuildings::ReduceAllConvertersToTier0(std::vector<ConverterBuildingData>& tallies,
                                                             const Levels& levels) {
    for (ConverterBuildingData& tally : tallies) {
        // Tier 1 is looked at even when no tier was discovered.
        const int lastTier = std::max(1, GetMaxTierOfConverterDiscovered(tally.TypeId));
        for (int tier = 0; tier <= lastTier; ++tier) {
            const std::string id = ConverterId(tally.TypeId, tier);
            const int owned = GetAmountOfObjectsInGrid(id, true, levels) +
                              Lists::Sum(LootInCrates(id, levels), &Loot::amount) +
                              MigrationUtils::ObjectsInMailboxAmount(id);
            tally.CountHowManyItHas += owned * ConverterWorth(tier);
        }
    }
}

int DataPatcherMissingBuildings::GetMaxTierOfConverterDiscovered(const std::string& converterTypeId) {
    int maxTier = 0;
    // The "_lvl_" after the type keeps "T1_converter_1" from also matching an id such as
    // "T1_converter_10_lvl_2".
    for (const std::string& item : DiscoveredItemsContaining(converterTypeId + "_lvl_")) {
        // The tier is the last part of the id, so "T1_converter_1_lvl_3" gives 3. A part that is
        // not a number counts as 0 and cannot raise the result.
        maxTier = std::max(maxTier, Numbers::TryParseInt(Strings::Split(item, '_').back()).value_or(0));
    }
    return maxTier;
}

}  // namespace brinehold
