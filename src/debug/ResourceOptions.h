#pragma once

#include <string>

#include "platform/debug/DebugOptions.h"

namespace brinehold {

/// The console page that hands the tester objects, XP, currencies, inventory items and letters, and writes reports on
/// the resources of the island maps and on what a loot table yields.
class ResourceOptions : public IDebuggerOptions {
public:
    static constexpr char WOOD_TYPE[] = "wood";
    static constexpr char ROPE_TYPE[] = "rope";
    static constexpr char CLOTH_TYPE[] = "cloth";
    static constexpr char IRON_TYPE[] = "iron";
    static constexpr char SALT_TYPE[] = "salt";
    static constexpr char WHEAT_TYPE[] = "wheat";
    static constexpr char BICORNE_TYPE[] = "bicorne";
    static constexpr char SWORD_TYPE[] = "sword";
    static constexpr char MASK_TYPE[] = "mask";
    /// Under the persistent data folder.
    static constexpr char ISLAND_RESOURCES_LOG[] = "IslandResourcesLog.log";

    DebugMembers Members();

    std::string ObjectId;
    int amount = 0;
    std::string Item_Type_To_Add;
    int Item_Amount_To_Add = 0;
    std::string AppVersionMail;

    void SpawnSingleObject();
    static void SpawnAllGridObjects();
    static void LogIslandsResources();
    void LogLootDataItems();
    void AddInventoryItem(const std::string& type);
    void Add_Type_ToInventory();
    void SendNewVersionMail();
    static void SendInvasionRewardMail();
    static void SendNonParticipationMail(const std::string& format);

    /// The report of one level's map.
    static std::string IslandResourcesReport(const std::string& levelId);
    int ItemAmount() const { return Item_Amount_To_Add >= 2 ? Item_Amount_To_Add : 1; }
};

}  // namespace brinehold
