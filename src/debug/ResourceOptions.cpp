/*
 * Gives the player objects, currency, items, experience and mail from console buttons, and reports
 * which resources the island maps hold. Members binds each button either to a shortcut, to a
 * service or to a method of the page, and the typed fields are read when a button is pressed, not
 * when the page is built. Spawned objects pass through a callback that records ship items, so that
 * the save stays consistent with the grid. The island report is pure text building: tiles are
 * counted per cloud, sorted and written out, first for the camp and then for the numbered levels.
 */
#include "debug/ResourceOptions.h"

#include <algorithm>
#include <cctype>
#include <map>

#include "app/base/constants/DataKeys.h"
#include "app/base/constants/TemplateIds.h"
#include "app/base/constants/WorldIds.h"
#include "commands/dispatch/CommandRecords.h"
#include "commands/dispatch/CommandSystem.h"
#include "commands/rewards/RewardService.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/commands/CommandData.h"
#include "data/records/config/ApplicationConfig.h"
#include "data/records/island/GridObjectData.h"
#include "data/records/save/Loot.h"
#include "data/records/save/RuntimePlayerMessageData.h"
#include "data/runtime/InventoryService.h"
#include "data/runtime/RuntimeCurrencyDataService.h"
#include "data/store/DatabaseService.h"
#include "debug/ShortcutSystem.h"
#include "entities/cameras/CameraService.h"
#include "island/loading/LevelLoaderSystem.h"
#include "island/mail/MailBoxSystem.h"
#include "island/maps/TILED_DataProvider.h"
#include "island/maps/TiledLevelData.h"
#include "platform/core/Format.h"
#include "platform/core/Lists.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Strings.h"
#include "platform/device/Files.h"

namespace brinehold {

namespace {

// The group name for resources on cells that no cloud covers.
constexpr char NoCloud[] = "no_cloud";

/// Letter case matters less than the letters themselves, as in a reader's dictionary.
bool CultureLess(const std::string& a, const std::string& b) {
    // The character is taken as unsigned because tolower is undefined for negative values, which a
    // plain char can hold for letters outside ASCII.
    const auto lower = [](std::string text) {
        std::ranges::transform(text, text.begin(), [](unsigned char c) { return std::tolower(c); });
        return text;
    };
    const std::string la = lower(a);
    const std::string lb = lower(b);
    // Texts that differ only in case fall back to the reversed byte order, which puts small
    // letters first: "wood" comes before "Wood". Equal texts give false both ways, as std::sort
    // demands of its comparison.
    return la != lb ? la < lb : a > b;
}

void Mail(const std::string& templateId, MailBoxSystem::Payload payload = {}) {
    Injected<MailBoxSystem>()->SendMessage(templateId, std::move(payload));
}

ShortcutSystem& Shortcuts() {
    return *Injected<ShortcutSystem>();
}

}  // namespace

DebugMembers ResourceOptions::Members() {
    using M = DebugMember;
    // Takes the gain method as a pointer to member, so that one helper serves all three
    // currencies. The inner lambda holds the page and not the number, so the amount typed last is
    // the one that is gained.
    const auto currency = [this](void (RuntimeCurrencyDataService::*gain)(int)) {
        return [this, gain] { ((*Injected<RuntimeCurrencyDataService>()).*gain)(amount); };
    };
    // Only the pointer to the type's name is kept until the press, so it must point to a constant.
    // The quantity is worked out in AddInventoryItem at that time.
    const auto inventory = [this](const char* type) { return [this, type] { AddInventoryItem(type); }; };
    return {
        M::Field("ObjectId", "Resources", ObjectId, 0),
        M::Field("amount", "Currency Manipulation", amount, 0),
        M::Field("Item_Type_To_Add", "Inventory Manipulation", Item_Type_To_Add),
        M::Field("Item_Amount_To_Add", "Inventory Manipulation", Item_Amount_To_Add),
        M::Field("AppVersionMail", "Mailbox", AppVersionMail, 1),
        M::Button("SpawnSingleObject", "Resources", [this] { SpawnSingleObject(); }),
        M::Button("SpawnResources", "Resources", &ShortcutSystem::SpawnResources),
        M::Button("SpawnEquipmentResources", "Resources", &ShortcutSystem::SpawnEquipmentResources),
        M::Button("SpawnSeastoneResources", "Resources", &ShortcutSystem::SpawnSeastoneResources),
        M::Button("SpawnPierceEquipmentAllTiers", "Resources",
                  [] { ShortcutSystem::SpawnEquipmentAllRarities(EquipmentSpecialtyType::Pierce); }),
        M::Button("SpawnImpactEquipmentAllTiers", "Resources",
                  [] { ShortcutSystem::SpawnEquipmentAllRarities(EquipmentSpecialtyType::Impact); }),
        M::Button("SpawnBlastEquipmentAllTiers", "Resources",
                  [] { ShortcutSystem::SpawnEquipmentAllRarities(EquipmentSpecialtyType::Blast); }),
        M::Button("SpawnAllGridObjects", "Resources", &ResourceOptions::SpawnAllGridObjects),
        M::Button("LogIslandsResources", "Resources", &ResourceOptions::LogIslandsResources),
        M::Button("LogLootDataItems", "Resources", [this] { LogLootDataItems(); }),
        M::Button("Add10Xp", "XP Manipulation", [] { ShortcutSystem::AddXP(10); }),
        M::Button("Add100Xp", "XP Manipulation", [] { ShortcutSystem::AddXP(100); }),
        M::Button("Add1000Xp", "XP Manipulation", [] { ShortcutSystem::AddXP(1000); }),
        M::Button("Add10000Xp", "XP Manipulation", &ShortcutSystem::Add10000XP),
        M::Button("Add100000Xp", "XP Manipulation", &ShortcutSystem::Add100000XP),
        M::Button("Add1000000Xp", "XP Manipulation", &ShortcutSystem::Add1000000XP),
        M::Button("Add10000000Xp", "XP Manipulation", &ShortcutSystem::Add10000000XP),
        M::Button("Add100000Planns", "Currency Manipulation", [] { Shortcuts().Add10000Plans(); }),
        M::Button("Add100000SC", "Currency Manipulation", [] { Shortcuts().Add100000SC(); }),
        M::Button("Add10000HC", "Currency Manipulation", [] { Shortcuts().Add10000HC(); }),
        M::Button("AddBattleToken", "Currency Manipulation", [] { Shortcuts().AddBattleToken(); }),
        M::Button("AddInvasionTicket", "Currency Manipulation", [] { Shortcuts().AddInvasionTicket(); }),
        M::Button("AddAmountSC", "Currency Manipulation", currency(&RuntimeCurrencyDataService::GainSC)),
        M::Button("AddAmountHC", "Currency Manipulation", currency(&RuntimeCurrencyDataService::GainHC)),
        M::Button("AddPlans", "Currency Manipulation", currency(&RuntimeCurrencyDataService::GainPlans)),
        M::Button("Add_Wood_ToInventory", "Inventory Manipulation", inventory(WOOD_TYPE)),
        M::Button("Add_Cloth_ToInventory", "Inventory Manipulation", inventory(CLOTH_TYPE)),
        M::Button("Add_Rope_ToInventory", "Inventory Manipulation", inventory(ROPE_TYPE)),
        M::Button("Add_Iron_ToInventory", "Inventory Manipulation", inventory(IRON_TYPE)),
        M::Button("Add_Salt_ToInventory", "Inventory Manipulation", inventory(SALT_TYPE)),
        M::Button("Add_Wheat_ToInventory", "Inventory Manipulation", inventory(WHEAT_TYPE)),
        M::Button("Add_Bicorne_ToInventory", "Inventory Manipulation", inventory(BICORNE_TYPE)),
        M::Button("Add_Sword_ToInventory", "Inventory Manipulation", inventory(SWORD_TYPE)),
        M::Button("Add_Mask_ToInventory", "Inventory Manipulation", inventory(MASK_TYPE)),
        M::Button("Add_Type_ToInventory", "Inventory Manipulation", [this] { Add_Type_ToInventory(); }),
        M::Button("SendWelcomeMail", "Mailbox", [] { Mail(Constants::MAIL_TEMPLATE_ID_WELCOME_MESSAGE); }),
        M::Button(
            "SendNewVersionMail", "Mailbox", [this] { SendNewVersionMail(); }, 1),
        M::Button("SendSkirmishMail", "Mailbox",
                  [] {
                      // Object and icon are named separately because they need not match: the gem
                      // uses one name for both, while "treasury_2" is shown with the icon
                      // "treasuries_level_3".
                      Mail(Constants::MAIL_TEMPLATE_ID_SKIRMISH_REWARD,
                           {{.gridObjectId = "gem_0", .icon = "gem_0", .quantity = 5},
                            {.gridObjectId = "treasury_2", .icon = "treasuries_level_3", .quantity = 1}});
                  }),
        M::Button("SendPvpMail", "Mailbox",
                  [] {
                      Mail(Constants::MAIL_TEMPLATE_ID_PVP_REWARD,
                           {{.gridObjectId = "gem_2", .icon = "gem_2", .quantity = 1}});
                  }),
        M::Button("SendDailyChestMail", "Mailbox", [] { Mail(Constants::MAIL_TEMPLATE_ID_DAILY_CHEST); }),
        M::Button("SendFleetKickMail", "Mailbox", [] { Mail(Constants::MAIL_TEMPLATE_ID_FLEET_KICK_MESSAGE); }),
        M::Button("SendFleetBuildingMail", "Mailbox", [] { Mail(Constants::MAIL_TEMPLATE_ID_FLEET_BUILDING_MESSAGE); }),
        M::Button("SendInvasionRewardMail", "Mailbox", &ResourceOptions::SendInvasionRewardMail),
        M::Button("SendInvasionNonParticipationMail", "Mailbox",
                  [] { SendNonParticipationMail("locked_chest_wood_nonparticipation_{0}"); }),
        M::Button("SendInvasionUnlockedNonParticipationMail", "Mailbox",
                  [] { SendNonParticipationMail("unlocked_chest_wood_nonparticipation_{0}"); }),
        M::Button("ClearAllMail", "Mailbox", [] { Injected<MailBoxSystem>()->DebugClearAll(); }),
    };
}

void ResourceOptions::SpawnSingleObject() {
    if (ObjectId.empty()) {
        return;
    }
    // The command reports back through the callback, which records the spawned object if it
    // belongs to the ship. Calling the command without it would leave a piece of equipment on the
    // grid that the ship does not list.
    Injected<CommandSystem>()->Execute(
        [](const CommandCallback& result) { ShortcutSystem::RecordSpawnedShipItem(result.spawned); },
        CommandRecords::SpawnOnGrid(ObjectId, 1), Vector3(), Ref<GameEntity>());
}

void ResourceOptions::SpawnAllGridObjects() {
    Injected<CameraService>()->ignoreBoundaries = true;
    // Spawning waits in the callback until the debug level has loaded, since the objects belong on
    // its grid and the current level is unloaded on the way.
    Injected<LevelLoaderSystem>()->LoadLevelWithLoadingScreen("debug_level", /*unloadCurrentLevel=*/true, [] {
        // The pieces of equipment and the figureheads become the player's, as any spawned one does: a piece on the grid
        // that the ship does not list is a broken save.
        for (const Ref<GridObjectData>& row : Injected<DataProviderSystem>()->CombinedGridObjectData()) {
            // Empty rows are skipped, and so are objects whose allowed cell types do not include
            // "grid", as they have no place on this level.
            if (row && Lists::Contains(row->positionOnTypeCells, "grid")) {
                ShortcutSystem::SpawnAtZero(row->objectId, 2, /*animate=*/false, [](const CommandCallback& result) {
                    ShortcutSystem::RecordSpawnedShipItem(result.spawned);
                });
            }
        }
    });
}

// Returns the text without logging it. The counts are gathered in nested maps, cloud group first
// and object id second, and then written out in reader's order.
std::string ResourceOptions::IslandResourcesReport(const std::string& levelId) {
    const Ref<TiledLevelData> map = Injected<TILED_DataProvider>()->GetGridObjects(levelId);
    if (!map) {
        return "Level " + levelId + " doesn't exists";
    }
    std::map<std::string, std::map<std::string, int>> groups;
    for (const auto& [cell, tile] : map->objectDictionary) {
        const std::string& id = tile.objectId;
        // An id counts when it contains one of these words anywhere, so "treasury_2" is taken and
        // "gem_0" is passed over.
        if (!Lists::Any(std::vector<std::string>{"wood", "rope", "iron", "cloth", "treasury"},
                        [&](const std::string& part) { return id.find(part) != std::string::npos; })) {
            continue;
        }
        std::string group = NoCloud;
        if (const auto* cloud = map->cloudDictionary.TryGet(cell)) {
            group = cloud->objectId;
            // Clouds whose id carries the "_UI" mark are counted together with the plain cloud of
            // the same name. The mark is three characters long, so "cloud_4_UI" becomes "cloud_4".
            if (group.find("_UI") != std::string::npos && group.size() >= 3) {
                group.resize(group.size() - 3);
            }
        }
        // Both maps create a missing entry on first use, with the count at 0, so the first tile of
        // a kind brings it to 1.
        ++groups[group][id];
    }
    // The names are copied out because std::map keeps its keys in byte order, where capitals come
    // before small letters, and the report is to follow CultureLess.
    std::vector<std::string> order;
    for (const auto& [group, objects] : groups) {
        order.push_back(group);
    }
    std::ranges::sort(order, CultureLess);
    // The group that sorts last leads the report.
    if (order.size() > 1) {
        // Moves the last entry to the front and shifts the others back by one: "cloud_1",
        // "cloud_2", "no_cloud" becomes "no_cloud", "cloud_1", "cloud_2". The size check also
        // keeps end() - 1 from being formed on an empty list.
        std::rotate(order.begin(), order.end() - 1, order.end());
    }
    std::string report = levelId + ":\n";
    for (const std::string& group : order) {
        report += "\t" + group + ":\n";
        std::vector<std::string> ids;
        // Each id is listed once with its count, so two tiles of "wood_1" give the single line
        // "wood_1:2".
        for (const auto& [id, count] : groups.at(group)) {
            ids.push_back(id);
        }
        std::ranges::sort(ids, CultureLess);
        for (const std::string& id : ids) {
            report += "\t\t" + id + ":" + std::to_string(groups.at(group).at(id)) + "\n";
        }
        report += "\n";
    }
    return report;
}

void ResourceOptions::LogIslandsResources() {
    std::string text;
    // Each report is logged on its own and also added to the text, so that the file written at the
    // end holds all of them together.
    const auto add = [&](const std::string& levelId) {
        const std::string report = IslandResourcesReport(levelId);
        Log::Error(report);
        text += report + "\n";
    };
    add(Constants::CAMP_LEVEL_ID);
    // Levels 0 to 149 are tried. A number without a map does not stop the loop, as its report is
    // just the line saying that the level does not exist.
    for (int level = 0; level < 150; ++level) {
        add("island_level_" + std::to_string(level));
    }
    // The file is written once, after the loop, so it appears only when all the levels have been
    // gone through.
    Files::Write(Injected<DatabaseService>()->GetPersistentDataPath(ISLAND_RESOURCES_LOG), text);
}

void ResourceOptions::LogLootDataItems() {
    if (ObjectId.empty()) {
        return;
    }
    const Ref<LootData> loot = Injected<DataProviderSystem>()->GetLootData(ObjectId);
    if (!loot) {
        return;
    }
    std::string text = "Loot: " + ObjectId + "\n";
    // The loot is built by the same service that makes rewards, but it is only printed here and
    // not handed to the player.
    for (const Loot& entry : Injected<RewardService>()->BuildLootFromData(loot, 1)) {
        // Doubled braces stand for one literal brace, so an entry of 3 "wood_1" is printed as
        // "{wood_1, 3} ".
        text += Format("{{{0}, {1}}} ", entry.objectId, entry.amount);
    }
    Log::Info(text);
}

// Shared by the fixed item buttons and the typed one. The type is not checked here, so
// Add_Type_ToInventory looks up what was typed before it calls this.
void ResourceOptions::AddInventoryItem(const std::string& type) {
    Injected<InventoryService>()->AddItem(type, ItemAmount());
}

void ResourceOptions::Add_Type_ToInventory() {
    if (Item_Type_To_Add.empty()) {
        return;
    }
    // A mistyped name is reported and nothing is added, so that no item of an unknown type gets
    // into the inventory.
    if (!Injected<DataProviderSystem>()->GetItemTypeDataByItemType(Item_Type_To_Add)) {
        Log::Error("No type named " + Item_Type_To_Add);
        return;
    }
    AddInventoryItem(Item_Type_To_Add);
}

void ResourceOptions::SendNewVersionMail() {
    // A version typed on the page wins, and an empty field falls back to the version in the stored
    // config.
    const std::string version =
        AppVersionMail.empty()
            ? Injected<DatabaseService>()->Get<Ref<ApplicationConfig>>(Constants::DB_KEY_APP_CONFIG)->version
            : AppVersionMail;
    // The version is part of the template's name, so each version has a message of its own, and
    // the prefix and version must together match a template.
    Injected<MailBoxSystem>()->TrySendNewVersionMessage(
        Constants::MAIL_TEMPLATE_ID_NEW_VERSION_MESSAGE_PREFIX + version, {});
}

void ResourceOptions::SendInvasionRewardMail() {
    static const char* const chests[] = {"wood", "silver", "gold", "epic", "legendary"};
    // The number is an index into the five chests, so the upper bound 5 must itself never be
    // drawn. By the same rule the line below gives 1 to 10.
    const int kind = Random::Range(0, 5);
    const int number = Random::Range(1, 11);
    // Chest names come from the list while icons are numbered from 1, hence the added one: kind 2
    // with number 7 sends "unlocked_chest_gold_invasion_7" with the icon "chest_type_3".
    Mail(Constants::MAIL_TEMPLATE_ID_INVASION_REWARD_MESSAGE,
         {{.gridObjectId = Format("unlocked_chest_{0}_invasion_{1}", chests[kind], number),
           .icon = Format("chest_type_{0}", kind + 1),
           .quantity = 1}});
}

// The format must hold one {0}, which takes a chest number drawn anew for each mail. With 4 the
// locked button sends "locked_chest_wood_nonparticipation_4". Locked and unlocked chests share the
// icon, and the mail uses the same template as the invasion reward.
void ResourceOptions::SendNonParticipationMail(const std::string& format) {
    Mail(Constants::MAIL_TEMPLATE_ID_INVASION_REWARD_MESSAGE,
         {{.gridObjectId = Format(format, Random::Range(1, 11)), .icon = "chest_thief_0", .quantity = 1}});
}

}  // namespace brinehold
