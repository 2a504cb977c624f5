#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "app/base/values/FloatVector3.h"
#include "data/records/save/RuntimeActiveShopItemData.h"
#include "data/records/save/RuntimePlayerMessageData.h"
#include "platform/core/DateTime.h"
#include "platform/core/OrderedMap.h"
#include "platform/core/Ref.h"
#include "platform/json/JsonRecord.h"

namespace brinehold {

/// Where the player is, and the state of every feature too small for a record of its own. Timers are in seconds.
struct RuntimePlayerData {
    OrderedMap<std::string, int> inventoryItemQuantitiesByItemType;
    std::string playerName;
    /// UTC. Offline progress is counted from here.
    DateTime lastSessionDate;

    // Whereabouts.
    std::string currentLevelId;
    std::string previousLevelId;
    std::string currentIslandLevelId;
    std::string previousIslandLevelId;
    std::string currentSkirmishLevelId;
    std::uint64_t currentSkirmishUniqueId = 0;
    std::string currentStrongholdBattleId;
    std::string currentZoneLevelId;
    std::string currentShipLevelId;

    // Interface and shop. The maps are keyed by tab id.
    /// Unlocked elements, such as "level_hud.inventory_button".
    std::vector<std::string> enabledUI;
    OrderedMap<std::string, bool> hasOpenedTab;
    OrderedMap<std::string, float> shopTabsRefreshRemainingTimes;
    OrderedMap<std::string, std::vector<Ref<RuntimeActiveShopItemData>>> shopTabsActiveShopItems;

    // Traders.
    float dynamicTradeCooldown = 0;
    float tradeFleetRemainingTime = 0;
    float blackMarketRemainingTime = 0;
    DateTime lastGameServerTime;

    // Tribes and mail.
    std::vector<std::string> activeTribes;
    std::vector<std::string> previousTribes;
    std::vector<std::string> tribesTargetedIslands;
    float tribesSpawnRemainingTime = 0;
    float tribeInvasionAttemptsRefillRemainingTime = 0;
    int tribeInvasionAttempts = 0;
    /// By island id.
    std::vector<std::pair<std::string, float>> autoInvadeIslandsRemainingTimes;
    std::vector<Ref<RuntimePlayerMessageData>> messages;
    /// Island id to the two ids of the invasion that holds it.
    OrderedMap<std::string, std::pair<std::string, std::string>> tribesInvadedIslands;
    std::vector<std::pair<std::string, std::string>> tribesConvoyInvasionTutorialsPendingTriggerData;
    bool showTribeConvoyInvasionNotificationIcon = false;

    // Land healers; not saved.
    float landHealerSpawnRemainingTime = 0;
    int availableLandHealers = 0;

    // Purchases and shipments.
    std::vector<std::string> purchasedPremiumItems;
    /// Paid for but not yet handed over.
    std::vector<std::string> pendingRewardPurchasedPremiumItems;
    /// The shop's transactions that were taken into the pending list, the latest last. The shop hands a purchase over
    /// again until it hears that it was granted, and one found here is not granted twice.
    std::vector<std::string> rewardedPurchaseTransactions;
    std::vector<std::string> shipmentItems;

    // Old saves kept the ship's state here; migrations move it to RuntimeShipData. Obsolete: "Remove in version after
    // 0.11.0", once no save that old can still arrive.
    int nonOccupiedShipCellsCount = 0;
    std::vector<std::string> collectedObjectsFromZone;
    FloatVector3 previousPlayerShipPosition;
    FloatVector3 previousPlayerShipRotation;
    float playerShipRotation = 0;
    std::optional<FloatVector3> playerShipPosition;

    // PvP.
    int pvpTrophieCount = 0;
    int pvpWinsCount = 0;
    /// Like the opponent, absent before the first battle and empty once a battle is settled.
    std::optional<std::string> pvpLastMatchId;
    DateTime pvpLastMatchTime;
    std::optional<std::string> pvpLastOpponentId;
    /// Positive while an interrupted battle waits to be resumed.
    float pvpBattleTimeRemaining = 0;
    float pvpOpponentHealthRemaining = 0;
    std::string pvpBattleLogsCacheableCursor;
    bool pvpShowLeagueChange = false;

    // Offers, chat and fleets.
    std::optional<DateTime> starterPackEndTime;
    std::set<std::string> chatBlockedUsers;
    float chatSpammingPenaltyTime = 0;
    std::string currentFleetId;
    std::string notificationListCacheableCursor;
    std::string reportNotificationListCacheableCursor;
    std::string invasionIdForReward;
    std::string invasionRewardId;
    bool rewardCollected = false;
    std::string lastOpenedInvasionId;

    // Battles.
    /// Stronghold id to the battles fought there.
    OrderedMap<std::string, std::vector<std::string>> playedStrongholdDifficulties;
    /// Sinkings on this voyage; not saved.
    int deathCounter = 0;

    /// Marks that there is no PvP battle to resume.
    void SetDefaultPvpValues();

    JSON_RECORD(RuntimePlayerData, inventoryItemQuantitiesByItemType, playerName, lastSessionDate, currentLevelId,
                previousLevelId, currentIslandLevelId, previousIslandLevelId, currentSkirmishLevelId,
                currentSkirmishUniqueId, currentStrongholdBattleId, currentZoneLevelId, currentShipLevelId, enabledUI,
                hasOpenedTab, shopTabsRefreshRemainingTimes, shopTabsActiveShopItems, dynamicTradeCooldown,
                tradeFleetRemainingTime, blackMarketRemainingTime, lastGameServerTime, activeTribes, previousTribes,
                tribesTargetedIslands, tribesSpawnRemainingTime, tribeInvasionAttemptsRefillRemainingTime,
                tribeInvasionAttempts, autoInvadeIslandsRemainingTimes, messages, tribesInvadedIslands,
                tribesConvoyInvasionTutorialsPendingTriggerData, showTribeConvoyInvasionNotificationIcon,
                purchasedPremiumItems, pendingRewardPurchasedPremiumItems, rewardedPurchaseTransactions, shipmentItems,
                nonOccupiedShipCellsCount, collectedObjectsFromZone, previousPlayerShipPosition,
                previousPlayerShipRotation, playerShipRotation, playerShipPosition, pvpTrophieCount, pvpWinsCount,
                pvpLastMatchId, pvpLastMatchTime, pvpLastOpponentId, pvpBattleTimeRemaining, pvpOpponentHealthRemaining,
                pvpBattleLogsCacheableCursor, pvpShowLeagueChange, starterPackEndTime, chatBlockedUsers,
                chatSpammingPenaltyTime, currentFleetId, notificationListCacheableCursor,
                reportNotificationListCacheableCursor, invasionIdForReward, invasionRewardId, rewardCollected,
                lastOpenedInvasionId, playedStrongholdDifficulties);
};

}  // namespace brinehold
